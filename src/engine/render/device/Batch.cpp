/*
 * Collects triangles of many brushes and sends them to OpenGL ES together. Adding geometry appends
 * vertices and indices and notes a run for each stretch of one brush. Draw sorts the runs by
 * stage, joins neighbours with equal brushes into calls, uploads both buffers and issues the
 * calls. It leaves the geometry in place, so the same content can be drawn again, for instance
 * with another shader, until Clear empties it.
 */
#include "engine/render/device/Batch.h"

#include <cstddef>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::device {
namespace {

/// Enough for a crowded frame, so that the buffers do not grow in play.
constexpr std::size_t kUsualVertices = 1 << 16;
constexpr std::size_t kUsualRuns = 1 << 12;

bool IsOpaque(Stage stage) {
    return stage == Stage::Scenery || stage == Stage::Solids;
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void Enter(Stage stage) {
    const bool opaque = IsOpaque(stage);
    // Relies on the order of `Stage`: those declared before Copy are tested against the depth
    // buffer.
    Switch(GL_DEPTH_TEST, stage < Stage::Copy);
    glDepthFunc(GL_LEQUAL);
    // Only opaque stages write depth; blended ones are hidden by it but do not hide each other.
    glDepthMask(opaque ? GL_TRUE : GL_FALSE);
    // Slanted faces step back, so that they do not cut into the ink along their edges.
    Switch(GL_POLYGON_OFFSET_FILL, opaque);
    glPolygonOffset(2.0f, 1.0f);
    Switch(GL_BLEND, !opaque && stage != Stage::Copy);
    if (stage == Stage::Backdrop) {
        // Draws behind what is there: where the target's alpha is 1 the backdrop adds nothing,
        // where it is 0 it shows in full.
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    } else {
        // The usual "over" for premultiplied colours, so the source is not multiplied by its alpha
        // again.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// A negative width means no scissor at all, while a width of 0 cuts everything away.
void Cut(Rect scissor, const Target& target) {
    Switch(GL_SCISSOR_TEST, scissor.width >= 0.0f);
    if (scissor.width < 0.0f) return;
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    // Rounds the edges and not the size, so that neighbours meet without a gap: 0 to 10.5 and 10.5
    // to 20 become widths of 11 and 9.
    glScissor(target.viewport.x + whole(scissor.x), target.viewport.y + whole(scissor.y),
              whole(scissor.Max().x) - whole(scissor.x), whole(scissor.Max().y) - whole(scissor.y));
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Batch::Batch() {
    mVertices.reserve(kUsualVertices);
    mIndices.reserve(2 * kUsualVertices);
    mSortedIndices.reserve(2 * kUsualVertices);
    mRuns.reserve(kUsualRuns);
    mCalls.reserve(kUsualRuns);
}

// Raises the run's count before the indices exist, so the caller must push exactly `indices` of
// them next. The span may hold old vertices, to be overwritten in full, and is good only until the
// next call, which may move the storage.
std::span<Vertex> Batch::Extend(const Brush& brush, std::size_t vertices, std::size_t indices) {
    if (mRuns.empty() || mRuns.back().brush != brush) {
        mRuns.push_back({brush, static_cast<std::uint32_t>(mIndices.size()), 0});
    }
    mRuns.back().count += static_cast<std::uint32_t>(indices);
    mVertexCount += vertices;
    // Only ever grows. Clear resets the count and not the size, so later frames reuse the
    // vertices.
    if (mVertexCount > mVertices.size()) mVertices.resize(mVertexCount);
    return {mVertices.data() + (mVertexCount - vertices), vertices};
}

std::span<Vertex> Batch::AddTriangles(const Brush& brush, std::size_t corners) {
    // Taken before Extend moves the count on.
    const auto first = static_cast<std::uint32_t>(mVertexCount);
    const std::span<Vertex> added = Extend(brush, corners, corners);
    for (std::uint32_t corner = 0; corner < corners; ++corner) mIndices.push_back(first + corner);
    return added;
}

// Each pair after the first adds a quad of two triangles. `pairs` must be at least 1, as the
// subtraction is unsigned.
std::span<Vertex> Batch::AddStrip(const Brush& brush, std::size_t pairs) {
    auto first = static_cast<std::uint32_t>(mVertexCount);
    const std::span<Vertex> added = Extend(brush, 2 * pairs, 6 * (pairs - 1));
    for (std::size_t quad = 1; quad < pairs; ++quad, first += 2) {
        // Three pairs give 6 vertices and the indices 0 1 2 2 1 3, then 2 3 4 4 3 5.
        for (const std::uint32_t corner : {0U, 1U, 2U, 2U, 1U, 3U}) mIndices.push_back(first + corner);
    }
    return added;
}

bool Batch::Holds(Stage stage) const {
    return std::any_of(mRuns.begin(), mRuns.end(),
                       [stage](const Run& run) { return run.brush.stage == stage; });
}

// Sorts `mRuns` in place, while Extend lengthens whichever run is last, so nothing may be added
// between a Draw and the next Clear.
void Batch::GatherCalls() {
    // The depth buffer orders what is opaque, so that may be grouped; the rest keeps its order.
    const auto key = [](const Run& run) {
        const Brush& brush = run.brush;
        const bool opaque = IsOpaque(brush.stage);
        // `run.first` settles ties by the order of adding, which std::sort would not keep by
        // itself. Solids of variants a, b, a become a, a, b, and two calls if the brushes of a are
        // equal; blended runs stay as three.
        return std::tuple(brush.stage, opaque ? std::string_view(brush.shader->variant) : std::string_view(),
                          run.first);
    };
    std::sort(mRuns.begin(), mRuns.end(), [&key](const Run& a, const Run& b) { return key(a) < key(b); });
    mSortedIndices.clear();
    mCalls.clear();
    for (const Run& run : mRuns) {
        if (mCalls.empty() || mCalls.back().brush != run.brush) {
            mCalls.push_back({run.brush, static_cast<std::uint32_t>(mSortedIndices.size()), 0});
        }
        mCalls.back().count += run.count;
        const auto first = mIndices.begin() + run.first;
        mSortedIndices.insert(mSortedIndices.end(), first, first + run.count);
    }
}

void Batch::Upload() {
    // Made at the first upload, when there is a context. The array and its buffers must stay bound
    // afterwards, as later uploads do not bind them again.
    if (mVertexArray == 0) {
        GLuint buffers[2]{};
        glGenVertexArrays(1, &mVertexArray);
        glBindVertexArray(mVertexArray);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        const auto describe = [](GLuint index, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
            glVertexAttribPointer(index, 4, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  BufferOffset(offset));
        };
        describe(0, GL_FLOAT, offsetof(Vertex, clip));
        describe(1, GL_FLOAT, offsetof(Vertex, local));
        describe(2, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        describe(3, GL_UNSIGNED_BYTE, offsetof(Vertex, detail));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertexCount * sizeof(Vertex)), mVertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mSortedIndices.size() * sizeof(std::uint32_t)),
                 mSortedIndices.data(), GL_STREAM_DRAW);
}

void Batch::Draw(const Target& target, Vec3 eye, const Shader* opaqueAs) {
    if (mRuns.empty()) return;
    GatherCalls();
    Upload();
    for (const Run& call : mCalls) {
        const Brush& brush = call.brush;
        // With `opaqueAs`, only the opaque stages are drawn, all with that one shader but each
        // with its own material.
        if (opaqueAs != nullptr && !IsOpaque(brush.stage)) continue;
        Enter(brush.stage);
        Cut(brush.scissor, target);
        Program::Of(opaqueAs != nullptr ? *opaqueAs : *brush.shader)
            .Use(brush.material, {target.Size(), eye});
        // Unit 0 comes second, so that it is left as the active one.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, brush.depthNormals);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, brush.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.count), GL_UNSIGNED_INT,
                       BufferOffset(call.first * sizeof(std::uint32_t)));
        ++mDrawCalls;
        // The sky has most of the pixels and few of the triangles: a software renderer can fill it in on
        // its own threads while this one still sorts the rest into tiles.
        if (brush.stage == Stage::Backdrop) glFlush();
    }
    // The scissor would also cut a later glClear.
    glDisable(GL_SCISSOR_TEST);
}

// Keeps all storage for the next round, and leaves the draw count alone.
void Batch::Clear() {
    mVertexCount = 0;
    mIndices.clear();
    mRuns.clear();
}

// The count adds up over several Draws until it is taken here.
int Batch::TakeDrawCalls() {
    return std::exchange(mDrawCalls, 0);
}

}  // namespace engine::device
