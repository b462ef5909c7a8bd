// A picture as it is.
uniform sampler2D _MainTex;

void main() {
    oColor = texture(_MainTex, vLocal.xy);
}
