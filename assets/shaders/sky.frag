// The skies and backdrops, one variant each. They are laid out in the pixels of a picture 1136 tall.
uniform vec3 _SkyTop;
uniform vec3 _SkyBottom;
uniform vec3 _Tint0;
uniform vec3 _Tint1;
uniform vec3 _Tint2;
uniform float _UnscaledTime;

const float HEIGHT = 1136.0;
#define SCALE (uSize.y / HEIGHT)

float fill(float inside) {
    return cover(inside * SCALE);
}

float lines(float x, float period, float halfWidth) {
    return fill(halfWidth - fromLine(x, period)) * min(2.0 * halfWidth * SCALE, 1.0);
}

// The point on a layer that slides past at this share of the climb's speed. It moves by whole pixels, so
// that fine patterns do not shimmer.
vec2 sliding(vec2 p, float share) {
    return p + vec2(0.0, floor(uEye.y * 94.0 * share * SCALE) / SCALE);
}

// Each variant paints over the gradient `sky`. `p` is from the picture's centre; `v` runs from 0 to 1 upward.
#if defined(DAWN)
vec3 paint(vec3 sky, vec2 p, float v) {
    vec2 oval = p * vec2(1.4, 0.8) / 520.0;
    float glow = max(1.0 - dot(oval, oval), 0.0);
    return mix(sky, _Tint0, 0.78 * glow * glow);
}
#elif defined(PAPER)
vec3 paint(vec3 sky, vec2 p, float v) {
    vec3 ruled = mix(sky, _Tint0, 0.55 * lines(sliding(p, 0.25).y, 47.0, 0.6));
    return ruled * (1.0 - 0.045 * hash(p) - dot(p, p) * 1.2e-7);
}
#elif defined(GRID)
vec3 paint(vec3 sky, vec2 p, float v) {
    p = sliding(p, 0.25);
    float fine = max(lines(p.x, 24.0, 0.5), lines(p.y, 24.0, 0.5));
    float bold = max(lines(p.x, 96.0, 0.7), lines(p.y, 96.0, 0.7));
    return mix(sky, _Tint0, 0.12 * fine + 0.17 * bold);
}
#elif defined(SPRINKLES)
vec3 paint(vec3 sky, vec2 p, float v) {
    p = sliding(p, 0.25) / 64.0;
    p.x += 0.5 * floor(p.y);
    vec2 cell = floor(p);
    vec2 at = (fract(p) - 0.5) * 64.0 + (vec2(hash(cell + 7.0), hash(cell + 3.0)) - 0.5) * 30.0;
    vec2 along = normalize(vec2(hash(cell + 11.0), hash(cell + 19.0)) - 0.501);
    float pick = hash(cell);
    vec3 colour = pick < 0.5 ? _Tint0 : pick < 0.75 ? _Tint1 : _Tint2;
    return mix(sky, colour, 0.8 * fill(3.4 - length(at - along * clamp(dot(at, along), -7.0, 7.0))));
}
#elif defined(FOREST)
float trunks(vec2 p, float v, float spacing, float seed) {
    float x = (p.x + seed * 61.0 + 7.0 * sin(p.y * 0.006 + seed * 2.0)) / spacing;
    float chance = hash(vec2(floor(x), seed));
    return fill(spacing * ((0.09 + 0.1 * chance) * (1.25 - 0.5 * v) - abs(fract(x) - 0.35 - 0.3 * chance)));
}

vec3 paint(vec3 sky, vec2 p, float v) {
    sky = mix(sky, _Tint1, 0.16 * trunks(sliding(p, 0.1), v, 88.0, 3.0));
    sky = mix(sky, _Tint1, 0.30 * trunks(sliding(p, 0.25), v, 170.0, 4.0));
    float shafts = smoothstep(0.4, 0.9, noise(vec2((p.x + p.y * 0.45) * 0.018 + 10.4, 2.0)));
    sky = mix(sky, _Tint0, 0.3 * v * v * shafts);

    vec2 q = sliding(p, 0.35) / 90.0;
    vec2 cell = floor(q);
    float chance = hash(cell + 9.0);
    float firefly = max(1.0 - length(fract(q) - 0.2 - 0.6 * vec2(hash(cell), hash(cell + 5.0))) * 11.0, 0.0);
    float pulse = 0.5 + 0.3 * sin(_UnscaledTime * 1.7 + chance * 90.0);
    return mix(sky, _Tint2, step(0.68, chance) * pulse * firefly * firefly);
}
#elif defined(HORIZON)
vec3 paint(vec3 sky, vec2 p, float v) {
    float y = abs(p.y) + 1.0;
    float depth = 2600.0 / y;
    float across = fill(0.7 - fromLine(depth + sign(p.y) * uEye.y * 0.3, 1.0) * y / depth);
    float receding = fill(0.7 - fromLine(p.x / y, 0.333) * y / length(vec2(1.0, p.x / y)));
    return mix(sky, _Tint0, 0.34 * max(across, receding) * smoothstep(70.0, 480.0, y) + 0.26 * exp(-y * 0.012));
}
#elif defined(MOSAIC)
vec3 paint(vec3 sky, vec2 p, float v) {
    p = sliding(p, 0.25) / 20.0;
    vec2 cell = floor(p);
    vec2 fromRosette = abs(mod(cell, 14.0) - 7.0);
    float ring = mod(floor((fromRosette.x + fromRosette.y) / 2.0), 4.0);
    vec3 tile = ring < 1.0 ? _Tint1 : ring < 2.0 ? sky : ring < 3.0 ? _Tint0 : _Tint2;
    tile = mix(sky, tile, 0.45 + 0.35 * hash(cell + 40.0)) * (1.0 - 0.035 * hash(cell + 90.0));
    return mix(sky * 1.03, tile, fill(2.5 - length(max(abs(fract(p) - 0.5) * 20.0 - 6.5, 0.0))));
}
#elif defined(ZEBRA)
vec3 paint(vec3 sky, vec2 p, float v) {
    p = sliding(p, 0.25);
    float spine = abs(p.x + 50.0 * sin(p.y * 0.007));
    float stripe = (p.y + 0.55 * spine + 70.0 * noise(p * 0.006) + 14.0 * noise(p * 0.02)) / 64.0;
    float width = 0.06 + 0.34 * noise(vec2(p.x * 0.008, floor(stripe) * 3.7));
    return mix(sky, _Tint0, fill((width - abs(fract(stripe) - 0.5)) * 52.0));
}
#elif defined(SPACE)
vec3 ringedPlanet(vec3 sky, vec2 p) {
    float disc = fill(125.0 - length(p));
    vec3 bands = _Tint1 * (0.85 + 0.1 * sin((p.y - p.x * 0.3) * 0.11));
    sky = mix(sky, mix(_SkyBottom, bands, smoothstep(-90.0, 130.0, dot(p, vec2(-0.6, 0.8)))), disc);
    vec2 tilted = vec2(p.x * 0.958 + p.y * 0.287, (p.y * 0.958 - p.x * 0.287) * 4.0);
    float ring = 1.0 - smoothstep(20.0, 24.0, abs(length(tilted) - 190.0));
    return mix(sky, _Tint1 * 1.4, 0.3 * ring * (tilted.y > 0.0 ? 1.0 - disc : 1.0));
}

vec3 paint(vec3 sky, vec2 p, float v) {
    vec2 far = sliding(p + vec2(320.0, 568.0), 0.06);
    float nebula = noise(far * 0.004 + 3.0) * 0.65 + noise(far * 0.011) * 0.35;
    sky = mix(sky, _Tint0, 0.55 * smoothstep(0.4, 0.95, nebula));
    sky = mix(sky, _Tint1, 0.35 * (1.0 - smoothstep(0.05, 0.45, nebula)));

    vec2 cell = floor(far / 34.0);
    vec2 at = (fract(far / 34.0) - 0.15 - 0.7 * vec2(hash(cell), hash(cell + 5.0))) * 34.0;
    float size = hash(cell + 9.0);
    sky = mix(sky, _Tint2, step(0.5, size) * size * 0.8 * fill(size * size * size * size * 1.5 - length(at)));
    return ringedPlanet(sky, p - vec2(70.0, -130.0));
}
#elif defined(HALFTONE)
vec3 paint(vec3 sky, vec2 p, float v) {
    float radius = length(p);
    sky = mix(sky, _Tint0, 0.45 * fill(sin(atan(p.y, p.x + 0.001) * 14.0) * radius / 14.0));
    float screen = fill(radius * 0.0065 - 0.9 - fromDot(diagonal(p), 11.0));
    return mix(sky, _Tint1, 0.75 * mix(radius * 0.0004, screen, smoothstep(0.25, 0.5, SCALE)));
}
#elif defined(RIDGES)
vec3 ridge(vec3 sky, vec2 p, float nearness) {
    float x = p.x + 320.0;
    float crest = 110.0 * noise(vec2(x * 0.007 + nearness * 9.0, nearness)) + 24.0 * noise(vec2(x * 0.03, nearness));
    float below = crest - 178.0 - nearness * 125.0 - p.y;
    return mix(sky, mix(_Tint1, _SkyBottom, clamp(below / 260.0, 0.0, 0.7)), (0.4 + 0.17 * nearness) * fill(below));
}

vec3 paint(vec3 sky, vec2 p, float v) {
    float haze = 1.0 - abs(v * 2.0 - 1.0);
    float fromSun = length(p - vec2(0.0, 30.0));
    sky = mix(sky, _Tint2, 0.7 * haze * haze);
    sky = mix(sky, _Tint0, 0.55 * fill(165.0 - fromSun) + 0.3 * exp(-fromSun * 0.006));
    return ridge(ridge(ridge(sky, p, 0.0), p, 1.0), p, 2.0);
}
#elif defined(MATRIX)
vec3 paint(vec3 sky, vec2 p, float v) {
    const vec2 GLYPH = vec2(16.0, 22.0);
    p += vec2(1600.0, 572.0);
    vec2 cell = floor(p / GLYPH);
    vec2 spot = floor(mod(p, GLYPH) / 3.0);
    float fallen = floor(_UnscaledTime * (4.0 + 6.0 * hash(vec2(cell.x, 5.0))));
    float behindHead = fract((cell.y + fallen) / (20.0 + 22.0 * hash(vec2(cell.x, 1.0))) + hash(vec2(cell.x, 7.0)) * 9.0);
    float lit = step(spot.x, 2.5) * step(spot.y, 4.5) * step(0.42, hash(cell * 7.0 + spot * vec2(13.0, 31.0)));
    float fade = max(1.0 - behindHead * 1.35, 0.0);
    return mix(sky, behindHead < 0.035 ? _Tint1 : _Tint0, 0.62 * lit * fade * sqrt(fade) * step(0.2, hash(vec2(cell.x, 3.0))));
}
#else
vec3 paint(vec3 sky, vec2 p, float v) {
    return sky;
}
#endif

void main() {
    float v = vLocal.y;
    oColor = vec4(paint(mix(_SkyBottom, _SkyTop, v), (vLocal.xy - 0.5) * uSize / SCALE, v), 1.0);
}
