#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PixelRect.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

// Owners of GL objects. All of them need a current context, from construction to destruction.
namespace Engine::Gl {

// The name of a GL object, deleted with its owner.
class Name {
public:
    using Deleter = void (*)(int count, const unsigned* names);

    Name() = default;
    Name(unsigned name, Deleter deleter) : _name(name), _deleter(deleter) {}
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    Deleter _deleter = nullptr;
};

// A linked pair of shaders. The sources are given without their version line.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // These act on the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    Name _name;
};

// One input of a vertex shader, and where it lies in a vertex.
struct Attribute {
    enum class Type { Float, NormalisedByte, Byte };

    unsigned Location;
    int Components;
    Type Storage;
    std::size_t Offset;
};

// Indexed triangles in the card's memory, with a second buffer for the data of their instances if they have any.
class Geometry {
public:
    enum class Usage { Static, Streamed };

    Geometry(Usage usage, std::size_t vertexSize, std::span<const Attribute> vertex, std::size_t instanceSize = 0,
             std::span<const Attribute> instance = {});

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void DrawInstanced(std::size_t indexCount, std::span<const std::byte> instances, std::size_t instanceCount);

private:
    Usage _usage;
    Name _array, _vertices, _indices, _instances;
};

// A linearly filtered, clamped texture without mipmaps.
class Texture {
public:
    enum class Format { Red, Rgba };

    Texture(glm::ivec2 size, Format format);

    void Write(PixelRect area, const void* texels);
    void Bind(int unit) const;
    glm::ivec2 Size() const { return _size; }

private:
    friend class Target;

    glm::ivec2 _size;
    Format _format;
    Name _name;
};

// A texture that can be drawn into.
class Target {
public:
    explicit Target(glm::ivec2 size);

    // Directs drawing at the whole target.
    void Bind() const;
    void Clear(glm::vec4 colour) const;
    // Paints the rest of the window black.
    void CopyToWindow(glm::ivec2 corner) const;
    Bitmap Read() const;

    const Texture& Colours() const { return _colours; }
    glm::ivec2 Size() const { return _colours.Size(); }

private:
    friend class SmoothTarget;

    Texture _colours;
    Name _framebuffer;
};

// A multisampled target with a depth buffer: what models are drawn into.
class SmoothTarget {
public:
    explicit SmoothTarget(glm::ivec2 size);

    // Directs drawing at the target and clears `area` to a premultiplied colour. Drawing stays inside the area until
    // `Resolve`, which copies it into a target of the same size and leaves that one bound.
    void Begin(PixelRect area, glm::vec4 colour);
    void Resolve(const Target& into) const;

private:
    glm::ivec2 _size;
    PixelRect _area;
    Name _colours, _depths, _framebuffer;
};

// Draws one triangle over the whole viewport with a fragment shader, which receives `vec2 uv`.
class Fill {
public:
    explicit Fill(std::string_view fragmentSource);

    const Program& Shader() const { return _program; }
    void Draw() const;
    void Draw(PixelRect area) const;

private:
    Program _program;
    Name _array;
};

// Waits until everything asked for so far is drawn.
void Finish();

enum class Blend { Off, Premultiplied, Maximum };
void SetBlend(Blend blend);

// Whether the current context is drawn by the processor instead of a graphics card.
bool IsSoftware();

} // namespace Engine::Gl
