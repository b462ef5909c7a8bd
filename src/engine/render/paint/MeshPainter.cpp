/*
 * Paints a mesh into the painter's batch: triangles and prisms, then strokes, then pictures.
 * `PaintMesh` makes one pose from the object's matrix, and the helpers use it to bring points into
 * the space of the view, where the eye is the origin. `MeshMayShow` is the cheap test on the
 * bounds alone.
 */
#include "engine/render/paint/MeshPainter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/paint/PrismPainter.h"

namespace engine {
namespace {

using device::Stage;

void PaintTriangles(Painter& painter, const Mesh& mesh, const Material& material, const Pose& pose) {
    // Facets that lean only a little should still be told apart.
    constexpr float kRelief = 1.5f;
    const FaceColors faces(material, Paint(), painter.GetLook());
    const device::PackedColor accent(material.GetColor(Role::Accent));
    const View& view = painter.GetView();
    const auto brush = painter.SurfaceBrush(Stage::Solids, &material);
    // Indices left over at the end that do not make up a full triangle are skipped.
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        const auto index = [&](std::size_t corner) {
            return static_cast<std::size_t>(mesh.triangles[first + corner]);
        };
        const std::array corners{pose(mesh.vertices[index(0)]), pose(mesh.vertices[index(1)]),
                                 pose(mesh.vertices[index(2)])};
        Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // Turns the normal towards the eye, so the winding of a triangle does not matter. In
        // perspective the corner itself is the line of sight, and a positive product means facing
        // away; without perspective the sight runs along z and the sign of z is enough.
        if (view.perspective ? Dot(normal, corners[0]) > 0.0f : normal.z > 0.0f) normal = -normal;
        const device::PackedColor color(faces.Facing(Normalized(normal * Vec3(kRelief, kRelief, 1.0f))));
        const std::span<device::Vertex> vertices = painter.GetBatch().AddTriangles(brush, corners.size());
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Vec2 uv = mesh.uvs.empty() ? Vec2(0.0f) : mesh.uvs[index(corner)];
            vertices[corner] = {view.Clip(corners[corner]), {uv, normal.x, normal.y}, color, accent};
        }
    }
}

bool Continues(const Mesh::Stroke& first, const Mesh::Stroke& second) {
    // The match has to be exact, as a mitre fits only strokes of the same width and paint that
    // share a point.
    return first.to == second.from && first.paint == second.paint && first.radius == second.radius;
}

void PaintStrokes(Painter& painter, const Mesh& mesh, const Material& material, const Pose& pose) {
    static std::vector<Color> colors;
    colors.clear();
    for (const Paint& paint : mesh.paints) colors.push_back(paint.Resolve(material));
    const View& view = painter.GetView();
    // A round mark on a squeezed object has to stay within it.
    const float scale = std::min(Magnitude(pose.x), Magnitude(pose.y));
    std::optional<float> joint;
    for (std::size_t i = 0; i < mesh.strokes.size(); ++i) {
        const Mesh::Stroke& stroke = mesh.strokes[i];
        const Vec3 start = pose(stroke.from);
        const Spot from = view.Project(start);
        const Spot to = view.Project(pose(stroke.to));
        Ends ends{joint};
        if (i + 1 < mesh.strokes.size() && Continues(stroke, mesh.strokes[i + 1])) {
            ends.to = Ends::Mitre(from.pixel, to.pixel, view.Project(pose(mesh.strokes[i + 1].to)).pixel);
        }
        // The next stroke starts with the very mitre this one ends with, so their edges meet
        // without a gap. It is empty after a stroke that nothing continues, which leaves the next
        // start plain.
        joint = ends.to;
        // The depth at the start sets the width of the whole stroke, even if it runs into the
        // distance.
        const float radius = stroke.radius * scale * view.PixelsPerUnit(start.z);
        // A mark thinner than a pixel grows fainter instead.
        const float weight = std::min(2.0f * radius, 1.0f);
        painter.Stroke(from, to,
                       {.radius = radius,
                        .color = colors[stroke.paint],
                        .soft = stroke.glow,
                        .stage = stroke.glow ? Stage::Glows : Stage::Blended,
                        .fromAlpha = stroke.fromAlpha * weight,
                        .toAlpha = stroke.toAlpha * weight},
                       ends);
    }
}

}  // namespace

bool MeshMayShow(const Painter& painter, const Mesh& mesh, const glm::mat4& toWorld) {
    const auto& [centre, extent] = mesh.GetBounds();
    // The half size of an upright box around the turned one. Without the absolute values, the
    // parts of a rotation could cancel out and a visible mesh would be dropped. A square of extent
    // 1 turned by 45 degrees reaches 1.41.
    const Vec3 reach = glm::abs(Vec3(toWorld[0])) * extent.x + glm::abs(Vec3(toWorld[1])) * extent.y +
                       glm::abs(Vec3(toWorld[2])) * extent.z;
    return painter.GetView().Sees(Vec3(toWorld * Vec4(centre, 1.0f)), reach);
}

void PaintMesh(Painter& painter, const Mesh& mesh, const Material& material, const glm::mat4& toWorld) {
    const Pose pose = painter.GetView().PoseOf(toWorld);
    if (!mesh.triangles.empty()) PaintTriangles(painter, mesh, material, pose);
    for (const Mesh::Prism& prism : mesh.prisms) PaintPrism(painter, mesh, prism, material, pose);
    if (!mesh.strokes.empty()) PaintStrokes(painter, mesh, material, pose);
    // Pictures are cut from the material's texture, so without one there is nothing left to paint.
    if (!material.GetTexture()) return;
    for (const Mesh::Picture& picture : mesh.pictures) {
        painter.Picture(pose, picture.rect, picture.z, *material.GetTexture(), {0.0f, 0.0f, 1.0f, 1.0f}, {});
    }
}

}  // namespace engine
