// A line with round ends. vLocal is in pixels: the place along and across it, its length and its radius.
// vDetail.r makes it a soft glow; vDetail.g is the share of the radius that is left hollow.

void main() {
    float radius = vLocal.w;
    float away = length(vec2(vLocal.x - clamp(vLocal.x, 0.0, vLocal.z), vLocal.y));
    float hollow = vDetail.g > 0.0 ? cover(radius * vDetail.g - away) : 0.0;
    float fade = max(1.0 - away / radius, 0.0);
    oColor = vColor * mix(cover(radius - away) - hollow, fade * fade, vDetail.r);
}
