// Vertices arrive projected.
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aDetail;

out vec4 vLocal;
out vec4 vColor;
flat out vec4 vDetail;

void main() {
    gl_Position = aClip;
    vLocal = aLocal;
    vColor = aColor;
    vDetail = aDetail;
}
