// A picture as it is. As a screen effect, the variant DEPTH_NORMALS shows the camera's depth and normals.
#if defined(DEPTH_NORMALS)
#define SOURCE _DepthNormals
#else
#define SOURCE _MainTex
#endif
uniform sampler2D SOURCE;

void main() {
    oColor = texture(SOURCE, vLocal.xy);
}
