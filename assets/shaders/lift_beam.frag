// The column of an anti-gravity field. vLocal: the shares along and across the ribbon, its length and width.
uniform vec3 _Color;
uniform vec3 _Accent;
uniform float _Strength;
uniform float _Offset;

const float CHEVRON_PITCH = 0.46;
const vec2 CHEVRON_ARM = vec2(0.17, -0.14);

void main() {
    float along = vLocal.x * vLocal.z;
    float aside = abs(vLocal.y - 0.5) * vLocal.w;
    float toTop = vLocal.z - along;

    float veil = _Strength * mix(1.7, 0.45, vLocal.x);
    float edge = cover((aside - 0.5 * vLocal.w + 0.028) * PIXELS_PER_UNIT) * mix(1.0, 0.4, vLocal.x);
    vec4 column = vec4(_Color, 1.0) * max(veil, edge) * min(0.3 + toTop * 2.0, 1.0);

    vec2 p = vec2(aside, (fract((along + _Offset) / CHEVRON_PITCH) - 0.65) * CHEVRON_PITCH);
    float fromArm = length(p - CHEVRON_ARM * clamp(dot(p, CHEVRON_ARM) / dot(CHEVRON_ARM, CHEVRON_ARM), 0.0, 1.0));
    float chevron = cover((0.03 - fromArm) * PIXELS_PER_UNIT) * min(toTop * 2.5, 1.0);
    oColor = mix(column, vec4(mix(_Accent, _Color, 0.45 * vLocal.x), 1.0), chevron);
}
