#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <mutex>
#include <numbers>
#include <regex>
#include <thread>

#include "core/sound/level_sounds.h"
#include "support/bot.h"
#include "support/game.h"
#include "support/play.h"
#include "support/source_tree.h"

namespace quintaro {
namespace {

using Audio::Mixing::kSampleRate;

/// The names are separate constants, so the header's text is the only list of them.
std::vector<std::string> EventNames() {
    const std::string header = ReadFile(SourceTree() / "src/core/sound/audio_names.h").value();
    const std::regex quoted("\"(.+)\";");
    return {std::sregex_token_iterator(header.begin(), header.end(), quoted, 1), {}};
}

bool IsBaked(std::string_view event, int value) {
    return Resources::Exists(fmt::format("sounds/{}.{}.ogg", event, value));
}

/// Sounds as the mixer holds them: interleaved left and right at the mixer's rate, full scale at 1.
using Wave = std::vector<float>;

/// Decodes the baked files through the mixer's own reader, on a sound device that plays nothing.
class Decoder {
public:
    Decoder() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
    }
    ~Decoder() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open() const { return open_; }

    const Wave& Read(const std::string& path) {
        Wave& wave = waves_[path];
        if (!wave.empty()) return wave;
        Mix_Chunk* chunk = Mix_LoadWAV(Resources::Locate(path).value().c_str());
        if (!chunk) throw std::runtime_error(fmt::format("cannot read {}: {}", path, Mix_GetError()));
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        wave.assign(samples, samples + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return wave;
    }

private:
    bool open_ = false;
    std::map<std::string, Wave> waves_;
};

float Peak(const Wave& wave) {
    float peak = 0;
    for (float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

/// The dB of the loudest twentieth of a second, in a window that slides by a hundredth. A sharp hit reads a little
/// louder on it than on the baker's meter, which is slower.
double LoudestDecibels(const Wave& wave) {
    constexpr size_t kWindow = kSampleRate / 20 * 2;
    constexpr size_t kHop = kSampleRate / 100 * 2;
    double loudest = 0;
    for (size_t start = 0; start < wave.size(); start += kHop) {
        const size_t end = std::min(wave.size(), start + kWindow);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += double(wave[i]) * wave[i];
        loudest = std::max(loudest, sum / kWindow);
    }
    return Decibels(std::sqrt(loudest));
}

/// One channel of a wave, from `from` seconds for `seconds`.
std::vector<float> Channel(const Wave& wave, int channel, double from = 0, double seconds = 1e9) {
    std::vector<float> out;
    const size_t first = static_cast<size_t>(from * kSampleRate) * 2 + channel;
    const size_t end = std::min(wave.size(), first + static_cast<size_t>(seconds * kSampleRate) * 2);
    for (size_t i = first; i < end; i += 2) out.push_back(wave[i]);
    return out;
}

/// The frequencies, from 150 Hz to 4 kHz, at which the spectrum peaks with at least a third of the strongest
/// peak's amplitude.
std::vector<double> Tones(const std::vector<float>& samples) {
    constexpr double kLowest = 150, kHighest = 4000, kStep = 1.006;  // a tenth of a semitone
    const size_t n = samples.size();
    std::vector<double> windowed(n);  // by a Hann window
    for (size_t i = 0; i < n; ++i)
        windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1)));
    std::vector<std::pair<double, double>> spectrum;
    for (double frequency = kLowest; frequency < kHighest; frequency *= kStep) {
        // Goertzel's recurrence
        const double c = 2 * std::cos(2 * std::numbers::pi * frequency / kSampleRate);
        double s1 = 0, s2 = 0;
        for (double sample : windowed) {
            const double s0 = sample + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        spectrum.emplace_back(frequency, s1 * s1 + s2 * s2 - c * s1 * s2);
    }
    double strongest = 0;
    for (const auto& [frequency, power] : spectrum) strongest = std::max(strongest, power);
    std::vector<double> tones;
    for (size_t i = 1; i + 1 < spectrum.size(); ++i) {
        const double power = spectrum[i].second;
        const bool isPeak = power >= spectrum[i - 1].second && power >= spectrum[i + 1].second;
        if (isPeak && power >= strongest / 9) tones.push_back(spectrum[i].first);  // a third in amplitude
    }
    return tones;
}

TEST(SoundFiles, EveryEventHasItsSound) {
    Game game;
    const std::vector<std::string> names = EventNames();
    EXPECT_TRUE(Contains(names, M_AudioName::Glass_Break));
    for (const std::string& name : names) EXPECT_TRUE(Audio::HasEvent(name)) << name;
}

// A value without a file would quietly borrow its neighbour's.
TEST(SoundFiles, EveryValueOfAParameterHasASoundOfItsOwn) {
    using namespace M_AudioName;
    Game game;
    const std::vector<int> voices{1, 3, 12, 13, 14, 15};
    const std::map<std::string, std::vector<int>> values{
        {"Music", {0, 1}},
        {Combo, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Explosion, {0, 1, 2, 3, 4}},
        {Clean, {0, 1, 2, 3}},
        {MultyItemCreate, {0, 1, 2}},
        {Exchange, {0, 1}},
        {Big_Bomb, {0, 1}},
        {ToolItem, {0, 2, 3}},
        {Skill_VioletBall, {0, 1}},
        {MapActiveFly, {0, 1}},
        {Voice_Judge, {1, 2}},
        {Voice_Skill_Show, voices},
        {Voice_Skill_Launch, voices},
        {Voice_Guide, voices},
        {Voice_VictoryTag, voices},
        {Voice_Lose, voices},
    };
    for (const auto& [event, used] : values) {
        for (int value : used) EXPECT_TRUE(IsBaked(event, value)) << event << " " << value;
    }
}

// Played without its parameter, an event that has a sound of its own for that plays it: a rocket that leaves the board
// is not the hammer.
TEST(SoundFiles, WithoutItsParameterAnEventPlaysItsOwnSound) {
    using namespace M_AudioName;
    Game game;
    const auto file = [](std::string_view event, std::optional<float> value = {}) {
        return *Audio::FileOf(event, value);
    };
    EXPECT_EQ(file(ToolItem), "sounds/ToolItem.ogg");
    EXPECT_EQ(file(ToolItem, 0), "sounds/ToolItem.0.ogg");
    EXPECT_EQ(file(ToolItem, 1), "sounds/ToolItem.0.ogg");
    EXPECT_EQ(file(Clean), "sounds/Clean.0.ogg");
    EXPECT_EQ(file(PopShow, 2), "sounds/PopShow.ogg");
}

TEST(SoundFiles, AnUnknownEventIsACountedError) {
    Game game;
    LevelSounds::PlayAudio("Kazoo");
    EXPECT_EQ(Errors::Count(), 1);
    Errors::Reset();
}

/// Room left under full scale by every file, for the others that sound with it.
constexpr double kLeastHeadroom = 3;

TEST(SoundFiles, PeakBelowFullScaleWithRoomToSpare) {
    Game game;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    for (const std::string& path : Resources::List("sounds", ".ogg"))
        EXPECT_LT(Decibels(Peak(decoder.Read(path))), -kLeastHeadroom) << path;
}

// An effect cut off while it still rings ends in a click.
TEST(SoundFiles, EffectsDieAwayBeforeTheyEnd) {
    constexpr double kTail = 0.005, kSilence = -60;
    Game game;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    for (const std::string& path : Resources::List("sounds", ".ogg")) {
        if (path.starts_with("sounds/Music.")) continue;
        const Wave& wave = decoder.Read(path);
        const auto tail = std::min(static_cast<std::ptrdiff_t>(kTail * kSampleRate) * 2, std::ssize(wave));
        EXPECT_LT(Decibels(Peak(Wave(wave.end() - tail, wave.end()))), kSilence) << path;
    }
}

// The effects are made to sit under the tunes and among one another: the one that happens most must not be lost, and
// the loudest fanfare must not stand far above the tune that it plays over.
TEST(SoundFiles, EffectsSitNearTheTunesInTheMix) {
    constexpr double kQuietest = -31, kLoudest = -14, kMostAboveTheTune = 6;
    using Audio::Mixing::kEffectGain, Audio::Mixing::kMusicGain;
    Game game;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    const double tune = std::min(LoudestDecibels(decoder.Read(*Audio::FileOf("Music", 0))),
                                 LoudestDecibels(decoder.Read(*Audio::FileOf("Music", 1)))) +
                        Decibels(kMusicGain);
    for (const std::string& path : Resources::List("sounds", ".ogg")) {
        if (path.starts_with("sounds/Music.")) continue;
        const double level = LoudestDecibels(decoder.Read(path));
        EXPECT_GE(level, kQuietest) << path;
        EXPECT_LE(level, kLoudest) << path;
        EXPECT_LE(level + Decibels(kEffectGain) - tune, kMostAboveTheTune) << path;
    }
}

TEST(SoundFiles, EachStepOfACascadeSoundsHigherUpToACeiling) {
    constexpr int kHighest = 9;
    constexpr double kAfterTheGraceNote = 0.1, kHeard = 0.2;
    Game game;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    std::vector<double> lows, highs;
    for (int step = 1; step <= kHighest; ++step) {
        const std::vector<double> tones =
            Tones(Channel(decoder.Read(*Audio::FileOf(M_AudioName::Combo, step)), 0, kAfterTheGraceNote, kHeard));
        ASSERT_FALSE(tones.empty()) << step;
        lows.push_back(tones.front());
        highs.push_back(tones.back());
    }
    // Both the note and the grace note before it climb.
    for (int i = 1; i < kHighest; ++i) {
        EXPECT_GT(lows[i], lows[i - 1] * 1.03) << "step " << i + 1;
        EXPECT_GT(highs[i], highs[i - 1] * 1.03) << "step " << i + 1;
    }
    EXPECT_EQ(*Audio::FileOf(M_AudioName::Combo, 40), *Audio::FileOf(M_AudioName::Combo, kHighest));
}

// Each match of a cascade plays the combo one step higher than the one that set it off.
TEST(SoundFiles, ACascadeRaisesTheComboStepByStep) {
    // The swap makes a column of reds; the green falls into a row, and then the blues into one.
    Play play(Level()
                  .Goal(Violet, 99)
                  .Pieces({". . B .",  //
                           ". . . .",  //
                           ". . G .",  //
                           ". B . R",  //
                           ". . R B",  //
                           "G G R ."}));
    std::vector<float> steps;
    Audio::OnPlayed().Connect(LastingOwner(), [&](const std::string& event, std::optional<float> value) {
        if (event == M_AudioName::Combo && (steps.empty() || steps.back() != value)) steps.push_back(value.value_or(0));
    });
    play.Swap({3, 2}, {2, 2});
    EXPECT_EQ(steps, (std::vector<float>{1, 2, 3}));
}

// The window opens the device only after the title's first frame, which has asked for its tune by then.
TEST(Tunes, TheTuneAskedForBeforeTheDeviceOpensStartsWithIt) {
    Game game;
    game.Start();
    game.Wait(0.5);
    ASSERT_FALSE(Mix_PlayingMusic());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(Tunes, LoopWithoutASeamAndLastLongEnough) {
    constexpr double kLeastSeconds = 45, kEdge = 0.1, kSilence = -50;
    Game game;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    for (int tune : {0, 1}) {
        const Wave& wave = decoder.Read(*Audio::FileOf("Music", static_cast<float>(tune)));
        EXPECT_GE(double(wave.size()) / 2 / kSampleRate, kLeastSeconds) << tune;
        // Nor does the music fall silent on either side of the seam, as a tail cut short or a late start would.
        const auto edge = static_cast<std::ptrdiff_t>(kEdge * kSampleRate) * 2;
        EXPECT_GT(LoudestDecibels(Wave(wave.begin(), wave.begin() + edge)), kSilence) << tune;
        EXPECT_GT(LoudestDecibels(Wave(wave.end() - edge, wave.end())), kSilence) << tune;
        for (int channel : {0, 1}) {
            const std::vector<float> x = Channel(wave, channel);
            ASSERT_GT(x.size(), size_t(kSampleRate)) << tune;
            // A click is a bend far sharper than the music makes: compare the seam's with the tune's own.
            const auto bend = [&](size_t i) {
                const size_t n = x.size();
                return std::abs(x[(i + 1) % n] - 2 * x[i] + x[(i + n - 1) % n]);
            };
            std::vector<float> bends;
            for (size_t i = 1; i + 1 < x.size(); ++i) bends.push_back(bend(i));
            std::ranges::nth_element(bends, bends.begin() + bends.size() * 999 / 1000);
            const float sharp = bends[bends.size() * 999 / 1000];
            EXPECT_LT(bend(0), sharp) << tune;
            EXPECT_LT(bend(x.size() - 1), sharp) << tune;
        }
    }
}

/// What the mixer would make of the sounds that the game asked for: each at its gain, a voice for as long as the file
/// lasts, with as many voices as the mixer has and as many copies as it lets through.
class Mixdown {
public:
    explicit Mixdown(Decoder& decoder) : decoder_(decoder) {
        Audio::OnPlayed().Connect(LastingOwner(), [this](const std::string& event, std::optional<float> value) {
            if (event != "Music") asked_.push_back({Time::Real() - start_, event, value});
        });
    }

    /// The most that the mix can reach: the loudest sample of the effects, with the level's tune at its own loudest
    /// sample under it.
    float Peak() {
        const Wave& tune = decoder_.Read(*Audio::FileOf("Music", 1));
        return quintaro::Peak(Effects()) + Audio::Mixing::kMusicGain * quintaro::Peak(tune);
    }

    size_t asked() const { return asked_.size(); }
    int voicesUsed() const { return voicesUsed_; }

private:
    struct Asked {
        double seconds;
        std::string event;
        std::optional<float> value;
    };
    struct Voice {
        const std::string* file;
        size_t start, end;
    };

    Wave Effects() {
        Wave mix;
        std::vector<Voice> voices;
        std::map<const std::string*, double> lastStart;
        for (const Asked& sound : asked_) {
            const std::string* file = Audio::FileOf(sound.event, sound.value);
            if (!file) continue;
            const Wave& wave = decoder_.Read(*file);
            const size_t start = static_cast<size_t>(sound.seconds * kSampleRate) * 2;
            std::erase_if(voices, [&](const Voice& voice) { return voice.end <= start; });
            if (SizeOf(voices) >= Audio::Mixing::kVoices) continue;
            const auto copies = std::ranges::count(voices, file, &Voice::file);
            const auto last = lastStart.find(file);
            const double since = last == lastStart.end() ? 1e9 : sound.seconds - last->second;
            if (!Audio::Mixing::TakesCopy(since, static_cast<int>(copies))) continue;
            lastStart[file] = sound.seconds;
            voices.push_back({file, start, start + wave.size()});
            voicesUsed_ = std::max(voicesUsed_, SizeOf(voices));
            mix.resize(std::max(mix.size(), start + wave.size()));
            for (size_t i = 0; i < wave.size(); ++i) mix[start + i] += Audio::Mixing::kEffectGain * wave[i];
        }
        return mix;
    }

    Decoder& decoder_;
    double start_ = Time::Real();
    std::vector<Asked> asked_;
    int voicesUsed_ = 0;
};

/// A board of specials on ice, which the swap of its two middle pieces sets off.
Level SpecialsEverywhere(const std::string& middle) {
    Level level = Level().Goal(Violet, 99).WithChance();
    for (Cell cell : kCellsByRow) level.Floor(cell, M_SquareState::Frozen1);
    return level.Pieces({"R+ G- B| R+ G- B| R+ G- B|",           //
                         "B| R+ G- B| R+ G- B| R+ G-",           //
                         "G- B| R+ G- B| R+ G- B| R+",           //
                         "R+ G- B| R+ G- B| R+ G- B|",           //
                         "B| R+ G- B| " + middle + " R+ G- B|",  //
                         "G- B| R+ G- B| R+ G- B| R+",           //
                         "R+ G- B| R+ G- B| R+ G- B|",           //
                         "B| R+ G- B| R+ G- B| R+ G-",           //
                         "G- B| R+ G- B| R+ G- B| R+"});
}

TEST(Mix, HeavyMovesOverTheTuneDoNotClip) {
    constexpr size_t kHeavy = 100;  // sounds asked for in one move
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    // Two fives, a five and a special, and two specials.
    for (const char* middle : {"* *", "* R+", "* G-", "R+ B+", "R- B|"}) {
        Play play(SpecialsEverywhere(middle));
        Mixdown mixdown(decoder);
        play.Swap({4, 4}, {5, 4});
        play.Wait(2);
        EXPECT_GT(mixdown.asked(), kHeavy) << middle;
        const float peak = mixdown.Peak();
        RecordProperty(middle, fmt::format("{:.1f} dBFS", Decibels(peak)));
        EXPECT_LT(peak, 1.0f) << middle << ": " << mixdown.voicesUsed() << " voices";
    }
}

// A coconut field struck by a line: its knock, its crunch and the blast start in one frame. The loudest level of those
// that the bot has played through.
TEST(Mix, ALevelOfCoconutFieldsDoesNotClip) {
    constexpr int kLevel = 1639;
    Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    Game game;
    BoardDriver driver(game);
    driver.OpenLevel(kLevel, 7);
    Mixdown mixdown(decoder);
    Bot bot(driver, {.boosterShare = 0.3f, .usesHiddenBoosters = true, .seed = 3});
    bot.PlayLevel();
    const float peak = mixdown.Peak();
    RecordProperty("peak", fmt::format("{:.1f} dBFS", Decibels(peak)));
    EXPECT_LT(peak, 1.0f) << mixdown.voicesUsed() << " voices";
    EXPECT_EQ(Errors::Count(), 0);
}

// The mixer hands a buffer over and mixes the next; what the device does with it sets how soon that is.
TEST(Mix, KeepsThePaceOfPlaybackWhereTheDeviceTakesSoundAtOnce) {
    constexpr double kBuffer = 1024.0 / Audio::Mixing::kSampleRate, kMixing = 0.0004;
    struct Device {
        const char* what;
        /// How long the device holds up a buffer handed to it, at the `n`th buffer.
        std::function<double(int)> holds;
    };
    const Device devices[] = {
        {"one that plays nowhere", [](int) { return 0.0; }},
        {"a sound card", [](int n) { return n < 3 ? 0.0 : kBuffer - kMixing; }},
        {"a sound card a little faster than the clock", [](int n) { return n < 3 ? 0.0 : 0.999 * kBuffer - kMixing; }},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.what);
        Audio::Mixing::Pace pace;
        double now = 0, waited = 0;
        int buffers = 0;
        constexpr double kSeconds = 600;
        while (now < kSeconds) {
            now += kMixing;
            const double wait = pace.WaitFor(now, kBuffer);
            waited += wait;
            now += wait + device.holds(buffers++);
        }
        const double played = buffers * kBuffer;
        if (device.holds(10) == 0) {
            EXPECT_NEAR(played, kSeconds, (Audio::Mixing::Pace::kBuffersAhead + 1) * kBuffer) << "no faster";
        } else {
            EXPECT_EQ(waited, 0) << "the device is never kept waiting";
        }
    }
}

// A call into the mixer ends the pace's wait, and the mixer mixes ahead meanwhile.
TEST(Mix, APaceWhoseWaitsWereCutShortWaitsNoLongerThanABuffer) {
    constexpr double kBuffer = 1024.0 / Audio::Mixing::kSampleRate, kMixing = 0.0004;
    Audio::Mixing::Pace pace;
    double now = 0;
    for (int buffer = 0; buffer < 200; ++buffer) pace.WaitFor(now += kMixing, kBuffer);
    for (int buffer = 0; buffer < 50; ++buffer) {
        const double wait = pace.WaitFor(now += kMixing, kBuffer);
        ASSERT_LT(wait, 1.01 * kBuffer) << buffer;
        now += wait;
    }
}

/// A sound thread as SDL runs one: it locks the device, mixes, keeps the pace with the device still locked, lets go
/// and straight away takes the lock again. A call into the mixer locks the device too, but on the sound thread itself.
class SoundThread {
public:
    using Clock = std::chrono::steady_clock;

    /// `waitFor` says how long the pace keeps the thread waiting after its `n`th buffer, from the second on. The first
    /// wait has ended by the time the thread is made. A device `stuck` after the first buffer holds the thread back
    /// from then on, outside the lock.
    explicit SoundThread(std::function<Clock::duration(int)> waitFor, bool stuck = false)
        : waitFor_(std::move(waitFor)), stuck_(stuck) {
        thread_ = std::thread([this] {
            for (int buffer = 0; !stop_; ++buffer) {
                {
                    const std::lock_guard locked(device_);
                    errands.KeepPace(Clock::now() + (buffer == 0 ? std::chrono::milliseconds(1) : waitFor_(buffer)));
                }
                if (buffer == 0) firstWaitEnded_.set_value();
                while (stuck_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ended_ = true;
        });
        firstWaitEnded_.get_future().wait();
    }
    ~SoundThread() {
        stop_ = true;
        errands.StopHandingOver();
        // A wait that began just before the stop ends for the next call.
        while (!ended_) errands.Run([this] { LockAsTheMixerDoes(); });
        thread_.join();
    }
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    /// What a call into the mixer does first, wherever it runs.
    void LockAsTheMixerDoes() {
        if (std::this_thread::get_id() == thread_.get_id()) return;
        const std::lock_guard locked(device_);
    }
    bool OnIt() const { return std::this_thread::get_id() == thread_.get_id(); }
    /// Makes a call into the mixer, and answers whether it ran on this thread.
    bool RunsACallHere() {
        bool here = false;
        errands.Run([&] {
            LockAsTheMixerDoes();
            here = OnIt();
        });
        return here;
    }

    Audio::Mixing::Errands errands;

private:
    std::function<Clock::duration(int)> waitFor_;
    bool stuck_;
    std::mutex device_;
    std::atomic<bool> stop_ = false, ended_ = false;
    std::promise<void> firstWaitEnded_;
    std::thread thread_;
};

TEST(Mix, ACallWhileTheSoundThreadKeepsThePaceRunsThere) {
    SoundThread sound([](int) { return std::chrono::hours(1); });
    for (int call = 0; call < 10; ++call) ASSERT_TRUE(sound.RunsACallHere()) << call;
}

TEST(Mix, ACallThatRunsOnItsCallersThreadEndsThePacesWait) {
    SoundThread sound([](int) { return std::chrono::hours(1); });
    sound.errands.StopHandingOver();
    EXPECT_FALSE(sound.RunsACallHere());
}

// A device may take the first buffers at once and then hold the sound thread back.
TEST(Mix, ACallThatTheSoundThreadDoesNotTakeRunsOnItsCallersThread) {
    SoundThread sound([](int) { return std::chrono::hours(1); }, true);
    EXPECT_FALSE(sound.RunsACallHere());
}

// The pace waits at one buffer and not at the next, as at a device that sometimes holds the mixer back.
TEST(Mix, EveryCallRunsOnceWhicheverThreadRunsIt) {
    SoundThread sound([](int buffer) { return std::chrono::microseconds(buffer % 3 == 0 ? 0 : 300); });
    constexpr int kCalls = 5000;
    int ran = 0, onTheSoundThread = 0;
    for (int call = 0; call < kCalls; ++call) {
        sound.errands.Run([&] {
            sound.LockAsTheMixerDoes();
            ++ran;
            onTheSoundThread += sound.OnIt();
        });
    }
    EXPECT_EQ(ran, kCalls);
    EXPECT_GT(onTheSoundThread, 0);
}

// ALSA's device that plays nowhere takes sound at once, so the mixer keeps the pace and the calls into it are handed
// over: sounds start and stop, the tune changes, and the device closes with the run.
TEST(Mix, ADeviceThatTakesSoundAtOnceServesAndClosesWithTheRun) {
    {
        Game game;
        game.Start();
        SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
        SDL_setenv("AUDIODEV", "null", 1);
        if (!Audio::OpenDevice()) GTEST_SKIP() << "no ALSA";
        SoundHandle loop = Audio::Loop(M_AudioName::Combo);
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 10 == 0) Audio::Play(M_AudioName::Combo, static_cast<float>(frame / 10 % 5 + 1));
            if (frame == 60) {
                loop.Stop();
                Audio::PlayMusic("Music", 1);
            }
            game.Step();
        }
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
