// A face in its own colour. A variant lays a pattern over it in the colour vDetail; vLocal.xy is in world units.

float lines(float x, float period, float halfWidth) {
    return cover((halfWidth - fromLine(x, period)) * PIXELS_PER_UNIT) * min(2.0 * halfWidth * PIXELS_PER_UNIT, 1.0);
}

float dots(vec2 p, float period, float radius) {
    return cover((radius - fromDot(p, period)) * PIXELS_PER_UNIT);
}

// Fine patterns give way to their average tone before they would shimmer.
float unlessTooFine(float pattern, float period, float average) {
    return mix(average, pattern, smoothstep(2.0, 4.0, period * PIXELS_PER_UNIT));
}

float pattern(vec2 p) {
    vec2 d = diagonal(p);
#if defined(STRIPES)
    return unlessTooFine(lines(d.y, 0.25, 0.06), 0.25, 0.48);
#elif defined(DOTS)
    return unlessTooFine(dots(d + 0.1, 0.2, 0.05), 0.2, 0.2);
#elif defined(HATCH)
    float hatch = 0.8 * lines(d.y + 0.006 * sin(p.y * 23.0), 0.062, 0.009) + 0.5 * lines(d.x, 0.11, 0.006);
    return unlessTooFine(min(hatch, 1.0), 0.062, 0.28);
#elif defined(SECTION)
    return unlessTooFine(0.7 * lines(d.y, 0.11, 0.006), 0.11, 0.08);
#elif defined(BRICKS)
    return max(lines(p.y, 0.25, 0.015), lines(p.x + 0.25 * floor(p.y * 4.0), 0.5, 0.015));
#elif defined(TILES)
    float joints = 0.55 * max(lines(p.x, 0.5, 0.008), lines(p.y, 0.5, 0.008));
    float rings = 0.7 * cover((0.011 - abs(fromDot(p + 0.25, 0.5) - 0.21)) * PIXELS_PER_UNIT);
    return max(max(joints, rings), dots(p, 0.5, 0.035));
#elif defined(PANELS)
    float rivets = dots(p + vec2(0.125, 0.0), 0.5, 0.022) * step(0.5, fract(p.x));
    return max(max(lines(p.x, 1.0, 0.009), lines(p.y, 0.5, 0.009)), rivets);
#elif defined(HALFTONE)
    return unlessTooFine(dots(d, 0.09, 0.024), 0.09, 0.22);
#elif defined(SCAN)
    return unlessTooFine(lines(p.y, 0.0638, 0.009), 0.0638, 0.28);
#else
    return 0.0;
#endif
}

void main() {
    oColor = mix(vColor, vDetail, pattern(vLocal.xy));
}
