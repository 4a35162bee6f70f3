#pragma once

#include <string>

namespace tq::host {

// Throws a CommandError that names the file when it cannot be read, or its first line that is not of the form
// "question = answer". The library that takes the answers passes over such a file or line, and the question that it
// meant to answer is then asked, or fails, without a word about the file.
void CheckAnswerFile(const std::string& path);

}  // namespace tq::host
