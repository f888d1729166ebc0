#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The tool's files, all relative to the root of the repository, from which it is run.

namespace quintaro::levels {

using Words = std::vector<std::string>;

inline constexpr const char* kPlanFile = "tools/levels/data/plan.txt";
inline constexpr const char* kTuningFile = "tools/levels/data/tuning.txt";
inline constexpr const char* kRatesFile = "docs/level-win-rates.txt";
/// The same rows, on the second series and on the held-out one.
inline constexpr const char* kSecondRatesFile = "docs/level-win-rates-second.txt";
inline constexpr const char* kHeldOutRatesFile = "docs/level-win-rates-held-out.txt";

std::filesystem::path LevelPath(int number);

/// These throw when they cannot do it.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);
int Number(const std::string& word);

Words WordsOf(std::string_view line);
/// The words of each line that is neither empty nor starts with "#".
std::vector<Words> ReadLines(const std::filesystem::path& file);
/// The numbers that words such as "7" and "20-35" stand for.
std::vector<int> NumbersIn(const Words& ranges);

/// A file with one row of numbers for each level, the level's number first.
using Table = std::map<int, std::vector<int>>;
/// Empty when there is no such file.
Table ReadTable(const std::filesystem::path& file);
void WriteTable(const std::filesystem::path& file, std::string_view heading, const Table& table);

}  // namespace quintaro::levels
