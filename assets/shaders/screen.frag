// The main camera's screen effect: super mode's rays of light, and in the variant RAMP a screen of four shades.
uniform sampler2D _MainTex;
uniform float _SuperRatio;  // 0 to 0.2
uniform float _UnscaledTime;

// Below this the effect is nothing, and the styles without RAMP skip the pass.
const float SUPER_IDLE = 0.025;

// Golden light rushes in from the edges and leaves the middle, where the hero is, clear.
vec3 withSuperMode(vec3 picture, vec2 uv) {
    float strength = smoothstep(SUPER_IDLE, 0.2, _SuperRatio);
    vec2 p = uv * 2.0 - 1.0;
    float rim = smoothstep(0.45, 1.9, dot(p, p));
    float lane = p.x / (abs(p.x) + abs(p.y) + 0.001) * 22.0;
    float chance = hash(vec2(floor(lane), sign(p.y) + 3.0));
    float dash = fract(chance * 7.0 + length(p) * 0.6 - _UnscaledTime * (1.2 + chance));
    float ray = dash * dash * max(1.0 - 5.0 * abs(fract(lane) - 0.5), 0.0) * min(rim * 5.0, 1.0);
    vec3 gold = vec3(1.0, 0.78, 0.05);
    picture = mix(picture, gold, strength * rim * rim * (0.62 + 0.1 * sin(_UnscaledTime * 7.0)));
    return mix(picture, vec3(1.0, 0.98, 0.85), strength * ray * 0.85);
}

#if defined(RAMP)
// From dark to light.
uniform vec3 _Ramp0;
uniform vec3 _Ramp1;
uniform vec3 _Ramp2;
uniform vec3 _Ramp3;

float brightness(vec3 colour) {
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// The nearer of two shades; what lies half-way becomes a chequerboard of both.
vec3 nearer(vec3 dark, vec3 light, float value, float threshold) {
    return value > mix(brightness(dark), brightness(light), threshold) ? light : dark;
}

void main() {
    float cellSize = max(floor(uSize.y / 568.0 + 0.5), 1.0);
    vec2 cell = floor(vLocal.xy * uSize / cellSize);
    vec2 uv = (cell * cellSize + 0.5) / uSize;
    float value = brightness(withSuperMode(texture(_MainTex, uv).rgb, uv));
    float threshold = mod(cell.x + cell.y, 2.0) < 1.0 ? 0.40 : 0.58;
    vec3 shade = value < brightness(_Ramp1)   ? nearer(_Ramp0, _Ramp1, value, threshold)
                 : value < brightness(_Ramp2) ? nearer(_Ramp1, _Ramp2, value, threshold)
                                              : nearer(_Ramp2, _Ramp3, value, threshold);
    oColor = vec4(shade, 1.0);
}
#else
void main() {
    oColor = vec4(withSuperMode(texture(_MainTex, vLocal.xy).rgb, vLocal.xy), 1.0);
}
#endif
