// What a host session is started with: the plug-in, the start record's
// paths and language, and how the output is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The languages the plug-in has texts for (LANGIDs).
constexpr uint16_t kLanguageJapanese = 1041;
constexpr uint16_t kLanguageEnglish = 1033;

struct HostOptions {
  std::string plugin;                     // the plug-in library (POSIX path)
  std::string pluginDef;                  // the plug-in definition file handed to the start
  std::string root;                       // $(ORU_ROOT) of the start record
  std::string cfg;                        // $(ORU_CFG) of the start record
  uint16_t language = kLanguageJapanese;  // LANGID of the host
  bool answerYes = true;                  // a message box the session does not answer: Yes/OK, else No
  bool raw = false;                       // print the plug-in's texts as sent (code page 932)
  bool trace = false;                     // print every question of message 32774
  bool console = false;                   // show the plug-in's console echo on standard error
  bool quiet = false;                     // leave out the calls, progress lines and kernel-object lines
  // When set, a person answers the plug-in's message boxes: the box's text
  // (UTF-8) and type, the button (IDOK, IDYES, ...) they chose.
  std::function<int(const std::string& text, unsigned int type)> askPerson;
};
