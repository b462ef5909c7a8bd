// Put ahead of every fragment shader. Colours are premultiplied.
precision highp float;

in vec4 vLocal;
in vec4 vColor;
flat in vec4 vDetail;
layout(location = 0) out vec4 oColor;

uniform vec2 uSize;  // of the target, in pixels
uniform vec3 uEye;   // the camera's place in the world

// In the play plane, as the main camera sees it. It keeps patterns equally crisp at every resolution.
#define PIXELS_PER_UNIT min(uSize.x / 6.8, uSize.y / 12.07)

// The share of a pixel that a shape covers, from how many pixels inside it the pixel's centre lies.
float cover(float inside) {
    return clamp(inside + 0.5, 0.0, 1.0);
}

// The distance to the nearest multiple of the period.
float fromLine(float x, float period) {
    return abs(fract(x / period + 0.5) - 0.5) * period;
}

// The distance to the middle of the nearest square cell.
float fromDot(vec2 p, float period) {
    return length(fract(p / period) - 0.5) * period;
}

// The point in axes turned by 45 degrees.
vec2 diagonal(vec2 p) {
    return vec2(p.x + p.y, p.x - p.y) * 0.7071;
}

float hash(vec2 p) {
    vec3 q = fract(p.xyx * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), f.x),
               mix(hash(cell + vec2(0.0, 1.0)), hash(cell + 1.0), f.x), f.y);
}
