#include "synth/Render.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

// Beside the samples goes their length, which is all that the game needs of a clip when there is no sound device.
void WriteClip(const std::filesystem::path& path, const Synth::Clip& clip) {
    const double seconds = static_cast<double>(clip.front().size()) / Synth::SampleRate;
    WriteFile(path.string() + ".wav", Synth::EncodeWave(clip));
    WriteFile(path.string() + ".json", "{\"seconds\": " + std::to_string(seconds) + "}\n");
}

} // namespace

// Renders the recipe NAME.json into the clips FOLDER/NAME-1, FOLDER/NAME-2 and so on, one for each variant.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: quillmere-synth INSTRUMENTS RECIPE FOLDER\n", stderr);
        return 2;
    }
    std::filesystem::path source = argv[1];
    try {
        const Synth::Instruments instruments = Synth::ParseInstruments(ReadFile(source));
        source = argv[2];
        const Synth::Recipe recipe = Synth::ParseRecipe(ReadFile(source), instruments);
        for (std::size_t variant = 0; variant < recipe.Variants.size(); ++variant) {
            const std::string name = source.stem().string() + "-" + std::to_string(variant + 1);
            WriteClip(std::filesystem::absolute(argv[3]) / name, Synth::Render(recipe, variant));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
        return 1;
    }
    return 0;
}
