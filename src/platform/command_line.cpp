/*
 * Declares options on a CLI11 app and turns the outcome of parsing into an optional exit status.
 * Each Add method ties an option to a caller's variable or to a callback, and Parse fills them in.
 * The variables are held by reference, so they must live until Parse has returned.
 */
#include "platform/command_line.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <regex>

namespace wickora {
namespace {

// The check is copied into the validator, which outlives the call that declares the option. Both
// sides take an empty answer to mean that the value will do.
CLI::Validator Checking(const CommandLine::Check& check) {
  return {[check](const std::string& value) { return check(value); }, ""};
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, const std::string& version)
    : program_(program), app_(std::make_unique<CLI::App>(description)) {
  app_->set_version_flag("--version", version);
  app_->set_config("--config", "", "A file of these options, one a line: edition = \"tv\"");
  // An unknown name in the file of options is an error, so a misspelt one does not pass unnoticed.
  app_->allow_config_extras(false);
}

// Defined here because the header only declares CLI::App, and a unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

// Options copy these defaults when they are added, so those declared earlier keep their heading.
void CommandLine::Group(const std::string& heading) { app_->option_defaults()->group(heading); }

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help, const Check& check) {
  CLI::Option* option = app_->add_option(name, value, help);
  // An empty function must not be attached: calling it would throw.
  if (check) option->check(Checking(check));
}

void CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help, const Check& check) {
  CLI::Option* option = app_->add_option(name, value, help);
  if (check) option->check(Checking(check));
}

void CommandLine::AddFolder(const std::string& name, std::filesystem::path& value, const std::string& help) {
  app_->add_option(name, value, help)->type_name("DIR");
}

void CommandLine::AddExistingFile(const std::string& name, std::string& value, const std::string& help) {
  app_->add_option(name, value, help)->check(CLI::ExistingFile);
}

void CommandLine::AddPort(const std::string& name, std::uint16_t& value, const std::string& help) {
  // The default is captured at this moment, so the variable must hold it before the call.
  app_->add_option(name, value, help)->check(CLI::Range(1, 65535))->capture_default_str();
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
  app_->add_flag(name, value, help);
}

void CommandLine::AddChoice(const std::string& name, const std::vector<std::string>& words,
                            const std::function<void(std::size_t)>& choose, const std::string& help) {
  const auto chosen = [words, choose](const std::string& word) {
    // The membership check runs before this callback, so the word is always found: among "tv" and
    // "web", "web" gives 1.
    choose(static_cast<std::size_t>(std::ranges::find(words, word) - words.begin()));
  };
  app_->add_option_function<std::string>(name, chosen, help)->check(CLI::IsMember(words));
}

void CommandLine::AddRead(const std::string& name, const Check& read, const std::string& help,
                          const std::string& form) {
  const auto take = [name, read](const std::string& text) {
    // Thrown from within the parse, so Parse reports it like a failed check.
    if (const std::string fault = read(text); !fault.empty()) throw CLI::ValidationError(name, fault);
  };
  app_->add_option_function<std::string>(name, take, help)->type_name(form);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv,
                                      const std::function<std::optional<Fault>()>& agree) {
  try {
    app_->parse(argc, argv);
    // Asked only once all options have been read and checked. Throwing sends the fault to the same
    // handler as any other bad option.
    if (const std::optional<Fault> fault = agree()) throw CLI::ValidationError(fault->option, fault->what);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from Error, so its
    // handler has to come first; exit prints the text and gives the status.
    return app_->exit(request);
  } catch (const CLI::Error& error) {
    fmt::print(stderr, "{}: {}\n", program_, error.what());
    return 2;
  }
}

// Both strings are copied into the check, which may outlive them. The match covers the whole
// value: "[0-9]+" refuses "12a".
CommandLine::Check Matching(const std::string& pattern, const std::string& expected) {
  return [=](const std::string& value) {
    return std::regex_match(value, std::regex(pattern)) ? "" : fmt::format("expected {}", expected);
  };
}

}  // namespace wickora
