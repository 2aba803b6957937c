// Renders a tune through SDL2_mixer (its FluidSynth back end with TimGM6mb for MIDI, ModPlug for
// MOD) into a WAV file as fast as the CPU allows, and prints its length and levels: a way to
// check a tune by ear and by numbers without a sound card. The game plays MIDI through its own
// FluidSynth player with the same soundfont, set to the level this back end gives.
// Usage: render_tune TUNE OUT.wav [MAX_SECONDS]
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::atomic<bool> finished{false};
constexpr int Rate = 44100;

void WriteWav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(Rate);
    u32(Rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

double Db(double v) {
    return v > 0 ? 20 * std::log10(v / 32768.0) : -120.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_tune TUNE OUT.wav [MAX_SECONDS]\n");
        return 2;
    }
    const double maxSeconds = argc > 3 ? std::atof(argv[3]) : 240;
    const std::string raw = std::string(argv[2]) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Mix_Init(MIX_INIT_MID | MIX_INIT_MOD);
    Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, 2048) != 0) {
        std::fprintf(stderr, "cannot open: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music* music = Mix_LoadMUS(argv[1]);
    if (music == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], Mix_GetError());
        return 1;
    }
    // The disk driver writes silence as fast as it can while the tune loads: what came before
    // the start is cut off.
    const auto written = [&raw] {
        std::ifstream in(raw, std::ios::binary | std::ios::ate);
        return static_cast<std::streamoff>(in.tellg());
    };
    Mix_HookMusicFinished([] { finished = true; });
    const std::streamoff start = written() / 4 * 4;
    Mix_PlayMusic(music, 1);
    for (;;) {
        SDL_Delay(20);
        const double seconds = static_cast<double>(written() - start) / (Rate * 4);
        if (finished || seconds >= maxSeconds) break;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();

    std::ifstream in(raw, std::ios::binary);
    in.seekg(start);
    std::vector<std::int16_t> pcm;
    std::int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), 2))
        pcm.push_back(s);
    std::remove(raw.c_str());
    WriteWav(argv[2], pcm);

    // Levels per ten seconds, and where the sound last rose above -60 dBFS.
    const std::size_t window = Rate * 2 * 10;
    double peakAll = 0;
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        peakAll = std::max(peakAll, std::abs(static_cast<double>(pcm[i])));
        if (std::abs(pcm[i]) > 33) lastLoud = i;
    }
    std::printf("%s: %.1f s rendered, sound until %.1f s, peak %.1f dBFS\n", argv[1],
                pcm.size() / (2.0 * Rate), lastLoud / (2.0 * Rate), Db(peakAll));
    for (std::size_t start = 0; start < pcm.size(); start += window) {
        double sum = 0, peak = 0;
        const std::size_t end = std::min(pcm.size(), start + window);
        for (std::size_t i = start; i < end; ++i) {
            sum += static_cast<double>(pcm[i]) * pcm[i];
            peak = std::max(peak, std::abs(static_cast<double>(pcm[i])));
        }
        std::printf("  %3zu s: rms %6.1f dBFS, peak %6.1f dBFS\n", start / (2 * Rate),
                    Db(std::sqrt(sum / static_cast<double>(end - start))), Db(peak));
    }
    return 0;
}
