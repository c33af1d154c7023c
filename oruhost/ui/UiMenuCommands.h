// The commands of oruhost ui's menu on Windows, as WM_COMMAND carries them:
// the page's toolbar items in UiCommand's order, and Exit.
#pragma once

enum UiMenuCommand {
  kUiMenuNew = 40001,
  kUiMenuOpen,
  kUiMenuSave,
  kUiMenuSaveAs,
  kUiMenuExport,
  kUiMenuCheck,
  kUiMenuGenerate,
  kUiMenuExit,
};
