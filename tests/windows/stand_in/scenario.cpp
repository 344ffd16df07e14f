#include "scenario.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quorvex::stand_in {

namespace {

[[noreturn]] void unreadable(const std::string& line, const char* why) {
  throw std::runtime_error("scenario line \"" + line + "\": " + why);
}

template <typename Value>
Value named(const std::map<std::string, Value>& names, const std::string& word,
            const std::string& line) {
  const auto found = names.find(word);
  if (found == names.end()) unreadable(line, "unknown word");
  return found->second;
}

HRESULT hresult(const std::string& word, const std::string& line) {
  try {
    return static_cast<HRESULT>(std::stoul(word, nullptr, 0));
  } catch (const std::logic_error&) {
    unreadable(line, "not an HRESULT");
  }
}

StartUpAnswer start_up_answer(const std::vector<std::string>& words, const std::string& line) {
  StartUpAnswer answer;
  if (words.size() < 2) unreadable(line, "no answer");
  std::size_t next = 2;
  if (words[1] == "fail" || words[1] == "refuse") {
    if (words.size() < 3) unreadable(line, "no HRESULT");
    answer.kind = words[1] == "fail" ? StartUpAnswer::Kind::fail : StartUpAnswer::Kind::refuse;
    answer.result = hresult(words[2], line);
    next = 3;
  } else if (words[1] != "succeed") {
    unreadable(line, "unknown answer");
  }
  for (; next < words.size(); ++next) {
    if (words[next] != "close-first") unreadable(line, "unknown option");
    answer.close_first = true;
  }
  return answer;
}

Step step(const std::vector<std::string>& words, const std::string& line) {
  static const std::map<std::string, Step::Kind> kinds = {
      {"request", Step::Kind::request},
      {"navigation", Step::Kind::navigation},
      {"new-window", Step::Kind::new_window},
      {"message", Step::Kind::message},
      {"process-failed", Step::Kind::process_failed},
      {"key", Step::Kind::key},
      {"activate", Step::Kind::activate},
      {"move", Step::Kind::move},
      {"close", Step::Kind::close},
  };
  static const std::map<std::string, COREWEBVIEW2_WEB_RESOURCE_CONTEXT> contexts = {
      {"document", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_DOCUMENT},
      {"script", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_SCRIPT},
      {"image", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE},
      {"stylesheet", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_STYLESHEET},
      {"other", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_OTHER},
  };
  static const std::map<std::string, COREWEBVIEW2_PROCESS_FAILED_KIND> failures = {
      {"render-process-exited", COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED},
      {"render-process-unresponsive", COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE},
      {"browser-process-exited", COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED},
  };
  static const std::map<std::string, COREWEBVIEW2_KEY_EVENT_KIND> key_kinds = {
      {"key-down", COREWEBVIEW2_KEY_EVENT_KIND_KEY_DOWN},
      {"key-up", COREWEBVIEW2_KEY_EVENT_KIND_KEY_UP},
      {"system-key-down", COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_DOWN},
      {"system-key-up", COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_UP},
  };
  static const std::map<std::string, int> modifiers = {
      {"alt", VK_MENU}, {"control", VK_CONTROL}, {"shift", VK_SHIFT}};

  Step result;
  result.kind = named(kinds, words[0], line);
  result.line = line;
  const auto expect = [&](std::size_t count) {
    if (words.size() < count) unreadable(line, "too few words");
  };
  switch (result.kind) {
    case Step::Kind::request:
      expect(3);
      result.context = named(contexts, words[1], line);
      result.uri = words[2];
      break;
    case Step::Kind::navigation:
      expect(2);
      result.uri = words[1];
      break;
    case Step::Kind::new_window:
      expect(3);
      if (words[1] != "user" && words[1] != "script") unreadable(line, "neither user nor script");
      result.user_initiated = words[1] == "user";
      result.uri = words[2];
      break;
    case Step::Kind::message: {
      expect(3);
      result.uri = words[1];
      // The JSON is the rest of the line, spaces and all.
      const auto sender_end = line.find(' ', line.find(' ') + 1);
      result.json = line.substr(sender_end + 1);
      break;
    }
    case Step::Kind::process_failed:
      expect(2);
      result.failure = named(failures, words[1], line);
      break;
    case Step::Kind::key:
      expect(3);
      result.key_kind = named(key_kinds, words[1], line);
      result.virtual_key = static_cast<UINT>(std::stoul(words[2], nullptr, 0));
      for (std::size_t i = 3; i < words.size(); ++i) {
        result.held.push_back(named(modifiers, words[i], line));
      }
      break;
    case Step::Kind::activate:
    case Step::Kind::move:
    case Step::Kind::close:
      break;
  }
  return result;
}

}  // namespace

Scenario read_scenario(const std::wstring& path) {
  std::ifstream file{std::filesystem::path(path)};
  if (!file) throw std::runtime_error("cannot read the scenario");
  Scenario scenario;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream split(line);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words[0] == "runtime") {
      if (words.size() != 2) unreadable(line, "one version, or none");
      scenario.runtime = words[1] == "none" ? std::nullopt : std::optional(words[1]);
    } else if (words[0] == "environment") {
      scenario.environment = start_up_answer(words, line);
    } else if (words[0] == "controller") {
      scenario.controller = start_up_answer(words, line);
      if (scenario.controller.kind == StartUpAnswer::Kind::refuse) {
        unreadable(line, "the controller is refused by its environment, not here");
      }
    } else if (words[0] == "history") {
      if (words.size() != 2) unreadable(line, "one of back, forward, both, none");
      scenario.can_go_back = words[1] == "back" || words[1] == "both";
      scenario.can_go_forward = words[1] == "forward" || words[1] == "both";
    } else {
      scenario.steps.push_back(step(words, line));
    }
  }
  return scenario;
}

}  // namespace quorvex::stand_in
