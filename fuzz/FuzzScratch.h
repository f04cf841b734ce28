#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wp::fuzz {

/// A folder of this process's own, emptied before every input, so that what one input leaves
/// (a store set aside, a temporary file) never changes how the next is read; removed at exit.
[[nodiscard]] std::filesystem::path FreshFolder();

/// `bytes` as the file `name` in a fresh folder.
std::filesystem::path WriteInput(std::string_view bytes, const std::string& name);

/// The command line in this process, as the player would type it; exit status 0, 1 (a save
/// that failed) or 2 (bad input) are all answers, anything escaping is not. Returns the status.
int RunCommand(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace wp::fuzz
