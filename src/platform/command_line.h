#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace wickora {

// A program's command line and its file of options, declared one option at a time with a line of help each.
class CommandLine {
 public:
  // What is wrong with a text, or empty when it will do.
  using Check = std::function<std::string(const std::string&)>;

  CommandLine(const std::string& program, const std::string& description, const std::string& version);
  CommandLine(const CommandLine&) = delete;
  ~CommandLine();

  // The heading under which the help lists the options declared after it.
  void Group(const std::string& heading);

  void Add(const std::string& name, std::string& value, const std::string& help, const Check& check = {});
  void Add(const std::string& name, std::uint64_t& value, const std::string& help, const Check& check = {});
  void AddFolder(const std::string& name, std::filesystem::path& value, const std::string& help);
  void AddExistingFile(const std::string& name, std::string& value, const std::string& help);
  // From 1 to 65535; the help shows the default.
  void AddPort(const std::string& name, std::uint16_t& value, const std::string& help);
  void AddFlag(const std::string& name, bool& value, const std::string& help);
  // One of the words, handed to `choose` by its place among them.
  void AddChoice(const std::string& name, const std::vector<std::string>& words,
                 const std::function<void(std::size_t)>& choose, const std::string& help);
  // A text that `read` takes in, answering what is wrong with it.
  void AddRead(const std::string& name, const Check& read, const std::string& help, const std::string& form);

  // Reads the arguments and the file they name, and then asks `agree` whether the options go together: it answers the
  // name of one that does not and what is wrong, or nothing. Answers an exit status when the program is to end at once,
  // having printed the help, the version or one line on what is wrong.
  struct Fault {
    std::string option;
    std::string what;
  };
  std::optional<int> Parse(int argc, const char* const* argv, const std::function<std::optional<Fault>()>& agree);

 private:
  std::string program_;
  std::unique_ptr<CLI::App> app_;
};

// A check that the whole text matches a regular expression; `expected` says what that is, in words.
CommandLine::Check Matching(const std::string& pattern, const std::string& expected);

}  // namespace wickora
