#include "DefaultAlert.h"

#include <cmath>
#include <numbers>

namespace brickvault::audio {

namespace {

constexpr int kRate = 22050;

void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A soft bell-like tone: sine plus a quiet octave, quick attack, decaying.
void AppendTone(std::vector<std::int16_t>& samples, double hz, double seconds)
{
    const int count = static_cast<int>(seconds * kRate);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.005);
        const double envelope = attack * std::exp(-t * 9.0);
        const double wave = std::sin(2 * std::numbers::pi * hz * t)
                            + 0.3 * std::sin(4 * std::numbers::pi * hz * t);
        samples.push_back(static_cast<std::int16_t>(9000.0 * envelope * wave));
    }
}

std::vector<std::uint8_t> BuildWav()
{
    std::vector<std::int16_t> samples;
    AppendTone(samples, 880.0, 0.12);
    AppendTone(samples, 660.0, 0.22);

    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLE(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(wav, 16, 4);          // fmt chunk size
    PutLE(wav, 1, 2);           // PCM
    PutLE(wav, 1, 2);           // mono
    PutLE(wav, kRate, 4);
    PutLE(wav, kRate * 2, 4);   // bytes per second
    PutLE(wav, 2, 2);           // block align
    PutLE(wav, 16, 2);          // bits per sample
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLE(wav, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLE(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

} // namespace

const std::vector<std::uint8_t>& DefaultAlertWav()
{
    static const std::vector<std::uint8_t> wav = BuildWav();
    return wav;
}

} // namespace brickvault::audio
