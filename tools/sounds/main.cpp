// meldhaven-sounds FOLDER: writes every clip as a WAV file, and a Qt resource list of them. The build runs
// it.
#include "platform/desktop/clips.h"
#include "sounds/score.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace meldhaven;

namespace {

// Binary mode keeps newline bytes in the samples from being translated. The flush makes a late
// write error show in the stream's state before it is tested.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        throw std::runtime_error("name the folder to write to");
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::string resources = "<RCC><qresource prefix=\"/sounds\">\n";
    // The index doubles as the Sound value, so clip_files must keep the order of that enumeration.
    for (std::size_t clip = 0; clip < clip_files.size(); ++clip) {
        const std::string name = clip_files[clip];
        write_file(folder / name, sounds::perform(static_cast<Sound>(clip)).wav_file());
        resources += "<file>" + name + "</file>\n";
    }
    // Written last, so a clip that fails to be written stops the run before the list is replaced.
    write_file(folder / "sounds.qrc", resources + "</qresource></RCC>\n");
} catch (const std::exception& error) {
    std::cerr << "meldhaven-sounds: " << error.what() << '\n';
    return EXIT_FAILURE;
}
