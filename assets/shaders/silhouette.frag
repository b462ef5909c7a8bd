// A picture's shape in one colour. The colour's alpha says how much of the picture it hides.
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    vec4 picture = texture(_MainTex, vLocal.xy);
    oColor = mix(picture * vColor, vec4(_Color.rgb, 1.0) * picture.a * vColor.a, _Color.a);
}
