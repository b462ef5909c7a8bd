/*
 * Compiles shaders into GL programs, one for each pair of file and variant, and feeds them their
 * uniforms. `Of` looks for a finished program and builds one if there is none; building ends with
 * `ListUniforms`, which notes the locations once so that `Use` need not ask the driver for them at
 * every draw. All programs share one vertex shader.
 */
#include "engine/render/device/Program.h"

#include <array>
#include <deque>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/platform/Paths.h"

namespace engine::device {
namespace {

constexpr const char* kVersion = "#version 300 es\n";
constexpr std::size_t kLongestLog = 1024;

GLuint Compile(GLenum stage, const std::string& preamble, const std::string& file) {
    const std::string source = kVersion + preamble + "#line 1\n" + Paths::ReadAsset("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, kLongestLog> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error("cannot compile the shader " + file + ": " + log.data());
    }
    return shader;
}

}  // namespace

const Program& Program::Of(const Shader& shader) {
    // A deque does not move its elements when it grows at the end, so the references handed out
    // stay good. If building throws, nothing is added and the next request tries again.
    static std::deque<Program> programs;
    for (const Program& program : programs) {
        if (program.mFile == shader.file && program.mVariant == shader.variant) return program;
    }
    return programs.emplace_back(Program(shader));
}

Program::Program(const Shader& shader)
    : mFile(shader.file), mVariant(shader.variant), mName(glCreateProgram()) {
    // The define goes ahead of the common code, so that both it and the shader's file can test for
    // the variant.
    const std::string variant = mVariant.empty() ? "" : "#define " + mVariant + "\n";
    static const GLuint vertex = Compile(GL_VERTEX_SHADER, "", "vertex.vert");
    const GLuint fragment =
        Compile(GL_FRAGMENT_SHADER, variant + Paths::ReadAsset("shaders/common.glsl"), mFile + ".frag");
    for (const GLuint shader : {vertex, fragment}) glAttachShader(mName, shader);
    glLinkProgram(mName);
    // The driver keeps a shader's parsed form for as long as a program holds the shader.
    glDetachShader(mName, fragment);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error("cannot link the shader " + mFile + ".frag");
    ListUniforms();
}

void Program::ListUniforms() {
    // `glUniform1i` below sets the program in use, so this one has to be current first.
    glUseProgram(mName);
    mSize = glGetUniformLocation(mName, "uSize");
    mEye = glGetUniformLocation(mName, "uEye");
    const GLint depthNormals = glGetUniformLocation(mName, "_DepthNormals");
    mSamplesDepthNormals = depthNormals >= 0;
    // The unit is kept by the program, so `Use` does not set it again. For a shader without this
    // sampler the location is -1, which GL ignores.
    glUniform1i(depthNormals, 1);

    GLint count = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(mName, static_cast<GLuint>(index), name.size(), nullptr, &length, &type,
                           name.data());
        // A leading underscore marks what a material provides. Samplers are left out because they
        // hold a texture unit, not a material's value.
        if (name[0] == '_' && type != GL_SAMPLER_2D) {
            mUniforms.push_back({name.data(), glGetUniformLocation(mName, name.data()), type});
        }
    }
}

void Program::Use(const Material* material, const Surroundings& surroundings) const {
    glUseProgram(mName);
    if (mSize >= 0) glUniform2fv(mSize, 1, &surroundings.size.x);
    if (mEye >= 0) glUniform3fv(mEye, 1, &surroundings.eye.x);
    // A program keeps its uniforms between uses, so without a material the values of its previous
    // use remain.
    if (material == nullptr) return;
    for (const Uniform& uniform : mUniforms) {
        const Vec4 value = material->GetVector(uniform.name);
        if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, value.x);
        if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &value.x);
        if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &value.x);
        if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &value.x);
    }
}

}  // namespace engine::device
