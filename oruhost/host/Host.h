// The host configurator: loads the plug-in, drives its entries, answers
// its messages and message boxes, and prints every event as one line.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filereplace.h"
#include "oruhost/host/BoxResponder.h"
#include "oruhost/host/HostMessages.h"
#include "oruhost/host/HostOptions.h"
#include "oruhost/host/HostState.h"
#include "oruhost/host/KeyInput.h"
#include "oruhost/host/PluginLibrary.h"

class HostFrame;
struct DefinitionParameter;
struct PluginDefinition;

using LineSink = std::function<void(const std::string& line)>;

class Host : private HostMessages {
public:
  Host(const HostOptions& options, LineSink out);
  ~Host() override;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // TARNpStartPlugin; loads the library and creates the frame first.
  // Throws HostError when the host cannot.
  void Start();
  // TARNpFinishPlugin, once.
  void Finish();
  bool IsStarted() const { return started_; }
  bool IsFinished() const { return finished_; }

  // Entries 0 to 5.
  void Info();

  // Entries 8 to 10; the host reads its own part of the project first.
  void NewProject(const std::string* path);
  void OpenProject(const std::string& path);
  void ReloadProject();
  // The host writes its own part to a new file beside PATH, entry 11 lets
  // the plug-in add its part, and only then the new file replaces PATH.
  // False, with the reason in `refusal`, when the plug-in did not save;
  // throws HostError when the host cannot write.
  bool SaveProject(const std::string& path, std::string& refusal);
  // Entry 12, into the output directory and the directories of the cores.
  void GenerateSources(const std::string& outputDir, const std::string& compiler);
  // Entry 12 into a private directory, compared with the output directory,
  // which is not written: a line for each file that differs.
  void CheckGeneratedSources(const std::string& outputDir, const std::string& compiler);
  // Entry 14.
  void CheckSettings();
  // Command 32780: the host asks the plug-in for a value.
  void GetValue(const std::string& key, int32_t type, int32_t index);

  // Commands 33026 and 33027: every form with its name, window and values.
  void ListForms();
  // Command 33028, after 33027 for the form's window: the form the form
  // commands act on from then on.
  void ShowForm(uint32_t index);
  // The shown form's window tree.
  void DumpForm() const;
  // A control of the shown form clicked as a user clicks it: BM_CLICK on a
  // button, the focus for any other control.
  void ClickControl(int id);
  // TEXT (UTF-8) typed into an edit of the shown form, then Tab; a note
  // when the box then shows something else.
  void TypeText(int id, const std::string& text);
  // Settings by the definition's parameter names, through the form as a
  // user changes them: each value typed into its parameter's box or the
  // switch clicked when it differs, then the form committed; a note for
  // each value the form took as another. Throws HostError, before anything
  // is changed, for a parameter the form does not edit.
  void SetValues(const std::vector<std::pair<std::string, std::string>>& settings);
  // One named key (KeyStrokes) on the focused control of the shown form.
  void PressKey(const std::string& name);
  // Clicks on the up or down arrow of an up-down control of the shown form.
  void Spin(int id, bool up, int count);
  // The shown form as it looks on screen, into the file at path.
  void PictureForm(const std::string& path) const;
  // Command 33031.
  void CommitForm();
  // Command 33031 when a form is shown and enabled, as a graphical host
  // takes the shown page's values before it saves or leaves it.
  void CommitShownForm();
  // Command 33040; no form is shown afterwards.
  void StepBack();

  // Lists the project's kernel objects.
  void ListKernelObjects() const;
  HostState& State() { return state_; }

  void SetNextAnswer(BoxWish wish) { boxes_.SetNext(wish); }

  // How often the plug-in reported a failure: an entry answered its
  // failure value, a progress line its failure, or an error or warning box
  // was shown.
  int PluginFailures() const { return pluginFailures_; }
  // How many progress lines reported a failure.
  int ProgressFailures() const { return progressFailures_; }
  // How many files a generation check found not as this project generates them.
  int OutdatedFiles() const { return outdatedFiles_; }

private:
  void OnOutputLine(const OutputLine& line) override;
  void OnKernelObject(bool add, WPARAM wParam, LPARAM object) override;
  LRESULT OnParamQuery(WPARAM category, ParamRequest& request) override;

  friend int HostMessageBox(const char* text, UINT type);
  int OnMessageBox(const char* text, UINT type);

  // ExecuteCommand with its line.
  int Execute(uint32_t code, uint32_t index, void* record);
  // Commands 33026 and 33027: the forms the plug-in has.
  struct FormEntry {
    int32_t index;
    std::string name;    // as shown
    TARNpFormInfo info;  // without the name buffer
  };
  std::vector<FormEntry> Forms();
  // TEXT typed into the edit control, then Tab: what it shows then.
  // `typed` is the text in the plug-in's code page.
  std::string TypeIntoBox(int id, const std::string& text, std::string& typed);
  // The control of the shown form that edits a parameter.
  HWND ParameterControl(const DefinitionParameter& parameter);
  // Command 32780 for an integer; false when the plug-in does not answer.
  bool AskInteger(const std::string& key, int32_t& value);
  // A key stroke posted to the focus, then the message loop.
  void Input(const KeyStroke& stroke);
  void RunMessageLoop();
  // The shown form's window; throws HostError when no form is shown.
  HWND ShownForm() const;
  // A control of the shown form that a user can reach; throws HostError,
  // naming the session command, when there is none of this id and class,
  // or it (or a window around it) is disabled or hidden. A null class takes
  // any control.
  HWND UsableControl(int id, const char* className, const char* command) const;

  void Print(const std::string& line) const { out_(line); }
  // A remark of the host: "note TEXT".
  void Note(const std::string& text) const;
  void NoteNothingGenerated(size_t filesThere);
  void NoteUnknownCompiler(const std::string& compiler) const;
  // The definition markup the plug-in's definition file names; throws
  // HostError when it cannot be read.
  PluginDefinition Definition() const;
  // The symbols of its parameters; none when it cannot be read.
  std::vector<std::string> DefinitionNames() const;
  // The cores with their directories under the output directory, as the plug-in writes them.
  std::vector<CoreDescription> PrepareOutput(const std::string& directory);
  void RunGeneration(const std::string& directory, const std::string& compiler);
  void NoteForeignSettings(const std::string& path);
  void NoteJapaneseUnshown() const;
  void NoteUnreadProject(const std::string* path, int failuresBefore);
  void NoteAbandonedFiles(const std::string& path, const AbandonedFiles& files) const;
  void PrintCall(const std::string& name, long long result) const;
  void PrintFlagCall(const std::string& name, bool result) const;
  // The call's line; a result other than `success` is a failure of the plug-in.
  void PrintEntryCall(const std::string& name, int result, int success);
  std::string Show(const char* text) const;
  void InfoImage(const char* kind, int id, HICON icon);

  HostOptions options_;
  HostState state_;
  LineSink out_;
  PluginLibrary library_;
  std::unique_ptr<HostFrame> frame_;
  BoxResponder boxes_;
  HWND shownForm_ = nullptr;  // from 33027 for the form last shown
  bool started_ = false;
  bool finished_ = false;
  int lastLineKind_ = 0;
  bool generating_ = false;             // inside GenerateSources
  std::vector<std::string> stepPaths_;  // of its progress lines, native
  // The project the plug-in failed to read at its open, as given; no save
  // replaces it until a new project or another open.
  std::string unreadProject_;
  std::filesystem::path::string_type unreadProjectKey_;
  int pluginFailures_ = 0;
  int progressFailures_ = 0;
  int outdatedFiles_ = 0;
};
