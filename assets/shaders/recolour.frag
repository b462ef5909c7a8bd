// Repaints a picture that is drawn in navy, cream and mint.
uniform sampler2D _MainTex;
uniform vec3 _Navy;
uniform vec3 _Cream;
uniform vec3 _Mint;

void main() {
    vec4 picture = texture(_MainTex, vLocal.xy);
    vec3 drawn = picture.rgb / max(picture.a, 0.001);
    // Green tells the two light colours from navy, and the lack of red tells mint from cream.
    vec3 colour = mix(_Navy, _Cream, clamp((drawn.g - 0.14) / 0.74, 0.0, 1.0));
    colour = mix(colour, _Mint, clamp((drawn.g - drawn.r - 0.04) / 0.46, 0.0, 1.0));
    oColor = vec4(colour, 1.0) * picture.a * vColor;
}
