// The x and y of a face's normal in rg, and its depth in ba, the high byte first.

void main() {
    float depth = gl_FragCoord.z * 255.0;
    oColor = vec4(vLocal.zw * 0.5 + 0.5, floor(depth) / 255.0, fract(depth));
}
