/*
 * Wraps OpenGL's names in objects that free them, and keeps the binding calls in one place. Models
 * are drawn between a smooth target's Begin and Resolve, which averages the samples into a plain
 * target; that one can be sampled, read back or copied to the window. The objects share the
 * context's state: bindings, blending and the scissor last until something changes them, so the
 * order of calls matters. A context must be current whenever one of them is made, used or
 * destroyed.
 */
#include "engine/render/gl/GlObjects.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// OpenGL ES 3.0 guarantees at least this many samples for the formats used here.
constexpr int Samples = 4;

// Makes one triangle from the vertex number alone: (-1, -1), (3, -1) and (-1, 3). It covers the
// whole viewport, where `uv` runs from 0 to 1.
constexpr std::string_view FillVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

Name Generate(void (*generate)(GLsizei, GLuint*), Name::Deleter deleter) {
    GLuint name = 0;
    generate(1, &name);
    return {name, deleter};
}

Name Compile(GLenum stage, std::string_view source) {
    // Shaders are deleted one by one, so the lambda adapts the call to a deleter that takes a
    // count and a pointer.
    Name shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    // The version must come first in the text, so sources are passed without one. The two added
    // lines shift the line numbers in the log by two.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
    return shader;
}

// Needs the vertex array to be bound already, since it records the layout together with the buffer
// bound here. A divisor of 0 advances per vertex, 1 per instance.
Name DescribeBuffer(std::size_t stride, std::span<const Attribute> attributes, GLuint divisor) {
    Name buffer = Generate(glGenBuffers, glDeleteBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        // The offset travels as a pointer but counts bytes into the buffer. A normalised byte of
        // 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute.Location, attribute.Components,
                              attribute.Storage == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.Storage == Attribute::Type::NormalisedByte, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
        glVertexAttribDivisor(attribute.Location, divisor);
    }
    return buffer;
}

// Replaces the whole content, so the size may differ from one call to the next.
void Store(GLenum binding, GLuint buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// Attaches to the framebuffer that is bound at the moment. The caller must keep the returned name,
// or the storage is freed.
Name AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size) {
    Name buffer = Generate(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RequireCompleteFramebuffer(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}", size.x, size.y));
}

void Blit(GLuint from, GLuint to, PixelRect area, glm::ivec2 corner) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const glm::ivec2 end = area.Corner + area.Size, targetEnd = corner + area.Size;
    glBlitFramebuffer(area.Corner.x, area.Corner.y, end.x, end.y, corner.x, corner.y, targetEnd.x, targetEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

// Swapping hands the old name to `other`, whose destructor frees it.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    return *this;
}

Name::~Name() {
    // Without a deleter there is nothing to free.
    if (_deleter)
        _deleter(1, &_name);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); }) {
    // Both go out of scope here, but OpenGL keeps attached shaders alive until the program is
    // deleted.
    const Name vertex = Compile(GL_VERTEX_SHADER, vertexSource), fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(_name, vertex);
    glAttachShader(_name, fragment);
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Two shaders do not link: {}", log.data()));
    }
}

void Program::Use() const {
    glUseProgram(_name);
}

// Acts on the program in use, so Use must come first. A uniform the program does not have gets
// location -1, which OpenGL ignores; this holds for every overload.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(_name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, glm::value_ptr(value));
}

// Not transposed, as glm stores matrices by column just as OpenGL does.
void Program::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Geometry::Geometry(Usage usage, std::size_t vertexSize, std::span<const Attribute> vertex, std::size_t instanceSize,
                   std::span<const Attribute> instance)
    : _usage(usage), _array(Generate(glGenVertexArrays, glDeleteVertexArrays)),
      _indices(Generate(glGenBuffers, glDeleteBuffers)) {
    glBindVertexArray(_array);
    _vertices = DescribeBuffer(vertexSize, vertex, 0);
    // Without instance attributes there is no such buffer, and the geometry is drawn with Draw
    // alone.
    if (!instance.empty())
        _instances = DescribeBuffer(instanceSize, instance, 1);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The vertex array remembers its index buffer, so it must be bound before the indices are
    // stored. That is also what connects them, so an upload must precede the first draw.
    glBindVertexArray(_array);
    Store(GL_ARRAY_BUFFER, _vertices, vertices, usage);
    Store(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array);
    // The first index becomes an offset in bytes: 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::DrawInstanced(std::size_t indexCount, std::span<const std::byte> instances, std::size_t instanceCount) {
    glBindVertexArray(_array);
    // The buffer keeps its name, so the layout recorded in the constructor still applies to the
    // new instances.
    Store(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instanceCount));
}

Texture::Texture(glm::ivec2 size, Format format)
    : _size(size), _format(format), _name(Generate(glGenTextures, glDeleteTextures)) {
    glBindTexture(GL_TEXTURE_2D, _name);
    // This storage has a fixed size and a single level, so another size needs another texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from mixing in the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(PixelRect area, const void* texels) {
    glBindTexture(GL_TEXTURE_2D, _name);
    // Rows are taken as tightly packed. With the default alignment of 4, a red area 5 wide would
    // be read at 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Corner.x, area.Corner.y, area.Size.x, area.Size.y,
                    _format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

// Leaves this unit active, so a later Write or a new texture replaces the binding on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _name);
}

Target::Target(glm::ivec2 size)
    : _colours(size, Texture::Format::Rgba), _framebuffer(Generate(glGenFramebuffers, glDeleteFramebuffers)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colours._name, 0);
    RequireCompleteFramebuffer(size);
}

// The viewport belongs to the context and not to the framebuffer, so both are set together.
void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

// Leaves the target bound; after an empty world, Renderer draws its panels without binding it
// again.
void Target::Clear(glm::vec4 colour) const {
    Bind();
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::CopyToWindow(glm::ivec2 corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clears the whole window first, which gives the black around the picture.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Blit(_framebuffer, 0, {.Size = Size()}, corner);
    // The copy left this target bound for reading, so both bindings go back to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Target::Read() const {
    Bitmap picture(Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Four bytes a pixel meet the default row alignment at any width, and the rows come bottom up
    // as Bitmap keeps them.
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

SmoothTarget::SmoothTarget(glm::ivec2 size)
    : _size(size), _framebuffer(Generate(glGenFramebuffers, glDeleteFramebuffers)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The same format as a plain target's texture, which resolving samples requires.
    _colours = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    _depths = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    RequireCompleteFramebuffer(size);
}

// Must be followed by Resolve, which uses the area kept here and switches the scissor off again.
void SmoothTarget::Begin(PixelRect area, glm::vec4 colour) {
    _area = area;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // The scissor limits the clear as well as the drawing, while the full viewport keeps the
    // projection unchanged. An area of the full size needs none.
    if (area.Size != _size) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.Corner.x, area.Corner.y, area.Size.x, area.Size.y);
    }
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::Resolve(const Target& into) const {
    glDisable(GL_SCISSOR_TEST);
    // The corner is the same on both sides, because OpenGL ES resolves samples only between equal
    // rectangles.
    Blit(_framebuffer, into._framebuffer, _area, _area.Corner);
    into.Bind();
}

Fill::Fill(std::string_view fragmentSource)
    : _program(FillVertexShader, fragmentSource), _array(Generate(glGenVertexArrays, glDeleteVertexArrays)) {}

void Fill::Draw() const {
    // Its own array has no attributes, so none are read from a geometry that was bound before. The
    // program must already be in use.
    glBindVertexArray(_array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The triangle still spans the viewport and is only cut, so `uv` and the pixel positions are those
// of a full draw.
void Fill::Draw(PixelRect area) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.Corner.x, area.Corner.y, area.Size.x, area.Size.y);
    Draw();
    glDisable(GL_SCISSOR_TEST);
}

void Finish() {
    glFinish();
}

void SetBlend(Blend blend) {
    if (blend == Blend::Off) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(blend == Blend::Maximum ? GL_MAX : GL_FUNC_ADD);
    // The source is already multiplied by its alpha: 0.25 at alpha 0.5 over 0.8 gives 0.25 + 0.4 =
    // 0.65. The maximum ignores these factors.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    constexpr std::array<std::string_view, 3> Known = {"llvmpipe", "softpipe", "Software"};
    // Looks for a part of the name, since drivers add details such as versions around it.
    return std::any_of(Known.begin(), Known.end(), [&](auto name) { return renderer.find(name) != renderer.npos; });
}

} // namespace Engine::Gl
