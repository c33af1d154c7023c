// Host commands and project entry points.
#include "host/Wisp.h"

#include <cstring>

#include "afxwin.h"
#include "gui/GeneralView.h"
#include "host/OutputCallback.h"
#include "resources/resource.h"
#include "support/Cp932Text.h"
#include "support/ResourceString.h"
#include "support/TARNpModuleResource.h"

namespace {

const UINT kHiddenFormBase = 59649;  // form n hides as this + n

// The form's name into the host's buffer: at most 254 bytes, no double-byte
// character split, and a zero.
void CopyFormName(const std::string& name, char* buffer) {
  if (!buffer) return;
  // The buffer must hold kFormNameSize bytes. If the last byte that fits would be the first half
  // of a double-byte character, the cut falls one byte earlier, at 253 instead of 254.
  std::size_t length = Cp932CutLength(name, kFormNameSize - 1);
  std::memcpy(buffer, name.data(), length);
  buffer[length] = '\0';
}

}  // namespace

// The code decides what the other arguments mean. For the two value commands `index` is the
// plug-in kind and any other kind gets 0; for the form commands it is the form number. `record` is
// cast without a check, so the host must pass the structure that belongs to the code. Unknown
// codes answer 0.
int CWisp::ExecuteCommand(uint32_t code, uint32_t index, void* record) {
  switch (code) {
    case kCmdGetValue: return index == kMiddlewareKind ? GetValueCommand(static_cast<ParamRequest*>(record)) : 0;
    case kCmdSetValue:
      return index == kMiddlewareKind && record ? document->SetValue(static_cast<ParamRequest*>(record)) : 0;
    case kCmdRouteCommand: return RouteCommand(index, static_cast<TARNpCommandRoute*>(record));
    case kCmdFormCount:
      if (record) *static_cast<int32_t*>(record) = static_cast<int32_t>(forms.GetFormCount());
      return 1;
    case kCmdFormInfo: return FillFormInfo(index, static_cast<TARNpFormInfo*>(record));
    case kCmdShowForm: forms.ShowForm(index); return 1;
    case kCmdReserved1:
    case kCmdReserved2: return 1;
    case kCmdCommitForm: return CommitForm();
    case kCmdStepBack: StepBack(); return 1;
    default: return 0;
  }
}

int CWisp::GetValueCommand(ParamRequest* request) {
  // Checked here because the get command, unlike the set command, passes a null record on.
  if (!request) return 0;
  return document->GetValue(request->key, request->type, request->index, request->reserved, request->result,
                            request->sender);
}

int CWisp::RouteCommand(uint32_t formNumber, TARNpCommandRoute* route) {
  const GUI::TARNpFormEntry* entry = forms.GetForm(formNumber);
  if (!entry || !entry->view || !route) return 0;
  // With handler information given, MFC only looks up the handler and fills the structure in;
  // without it the command is carried out. The answer is nonzero when the view has a handler.
  return entry->view->OnCmdMsg(route->id, route->code, route->extra,
                               static_cast<AFX_CMDHANDLERINFO*>(route->handlerInfo));
}

int CWisp::FillFormInfo(uint32_t formNumber, TARNpFormInfo* info) {
  const GUI::TARNpFormEntry* entry = forms.GetForm(formNumber);
  if (!entry || !info) return 0;
  // A form without a view still succeeds with a null window, so the host can learn its name and
  // values.
  info->window = entry->view ? entry->view->GetSafeHwnd() : nullptr;
  CopyFormName(entry->name, info->name);
  info->value1 = entry->values[0];
  info->value2 = entry->values[1];
  info->value3 = entry->values[2];
  return 1;
}

int CWisp::CommitForm() {
  const GUI::TARNpFormEntry* entry = forms.GetForm(forms.GetCurrent());
  if (!entry || !entry->view) return 0;
  HWND window = entry->view->GetSafeHwnd();
  // Data is taken over only from a window that exists and is enabled; otherwise the answer is 0
  // and the document stays unchanged.
  if (!window || !::IsWindow(window) || !::IsWindowEnabled(window)) return 0;
  entry->view->SaveData();
  return 1;
}

void CWisp::StepBack() {
  CView* active = hostFrame ? hostFrame->GetActiveView() : nullptr;
  if (!active) return;
  // Hides the frame's active view under an id derived from the current form number: form 2 gets
  // 59651.
  active->SetDlgCtrlID(static_cast<int>(kHiddenFormBase + forms.GetCurrent()));
  active->ShowWindow(SW_HIDE);
}

bool CWisp::CreateForms() {
  forms.SetFrame(hostFrame);
  // Declared outside the try block, so the guard still holds while the handler reports the
  // exception.
  CTARNpStaticModuleResource guard;
  try {
    std::string name = LoadResourceString(IDS_FORM_NAME);
    // The context borrows the document; the plug-in object remains its owner.
    GUI::TARNpFormContext context = {document.get(), 0};
    forms.CreateForm(RUNTIME_CLASS(CGeneralView), context, name);
  } catch (CException* exception) {
    // MFC throws pointers, so the handler has to release the exception with Delete. Other
    // exception types pass through to Forward, which answers -1.
    exception->ReportError();
    exception->Delete();
    return false;
  }
  return true;
}

// The forms of an earlier project hold definition elements that Reset deletes.
void CWisp::StartProject() {
  forms.DestroyForms();
  document->Reset();
  // Read again for each project, because Reset has just removed the elements of the previous one.
  document->LoadDefinition(definitionReader->velmFile.c_str());
}

void CWisp::OnHostEvent(int32_t) {}

int CWisp::NewProject(const char* path) {
  StartProject();
  // Without a path the project consists of the definition alone. The forms are created last, on a
  // document that is already filled.
  if (path) document->Open(path);
  CreateForms();
  return 0;
}

int CWisp::OpenProject(const char* path) {
  StartProject();
  // Unlike NewProject, a null path still leads to a call of Open, with an empty text.
  document->Open(path ? path : "");
  CreateForms();
  return 0;
}

int CWisp::ReloadProject(int32_t) {
  // The host still holds the kernel objects of what the user set: the values stay.
  ConfigUserValues kept = document->configs.GetUserValues();
  StartProject();
  // The copy was taken before StartProject reset the document. It goes back after the definition
  // is loaded and before the forms are created, so that they are built on the kept values.
  document->configs.SetUserValues(kept);
  CreateForms();
  return 0;
}

// Here 1 means saved and 0 means failed, whereas NewProject and OpenProject return 0 when they are
// done.
int CWisp::SaveProject(const char* path) { return document->SaveFile(path ? path : "", &WispOutputCallback) ? 1 : 0; }

int CWisp::GenerateSources(const char* outputDir, const char* compiler) {
  document->Generate(outputDir ? outputDir : "", compiler ? compiler : "", &WispOutputCallback);
  return 0;
}

int CWisp::AcceptRequest(int32_t value) {
  document->AcceptRequest(value, &WispOutputCallback);
  return 0;
}

bool CWisp::CheckSettings() { return document->Check(&WispOutputCallback); }

bool CWisp::ApproveRequest(int32_t value) { return document->ApproveRequest(value, &WispOutputCallback); }

int CWisp::OnHostRequest(int32_t, int32_t) { return 0; }

int CWisp::RequestValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                        CTARNpApp* sender) {
  // Ends in the same document lookup as the host's get command, with the arguments passed singly
  // instead of in a record.
  return document->GetValue(key, type, index, reserved, result, sender);
}
