// Host commands and project entry points.
#include "host/Wisp.h"

#include "host/OutputCallback.h"

int CWisp::ExecuteCommand(uint32_t code, uint32_t index, void* record) {
  switch (code) {
    case kCmdGetValue:
      return index == kMiddlewareKind ? GetValueCommand(static_cast<ParamRequest*>(record)) : 0;
    case kCmdSetValue:
      return index == kMiddlewareKind && record ? document->SetValue(static_cast<ParamRequest*>(record)) : 0;
    default:
      return 0;
  }
}

int CWisp::GetValueCommand(ParamRequest* request) {
  if (!request) return 0;
  return document->GetValue(request->key, request->type, request->index, request->reserved, request->result,
                            request->sender);
}

void CWisp::StartProject() {
  document->Reset();
  document->LoadDefinition(definitionReader->velmFile.c_str());
}

void CWisp::OnHostEvent(int32_t) {}

int CWisp::NewProject(const char* path) {
  StartProject();
  if (path) document->Open(path);
  return 0;
}

int CWisp::OpenProject(const char* path) {
  StartProject();
  document->Open(path ? path : "");
  return 0;
}

int CWisp::ReloadProject(int32_t) {
  StartProject();
  return 0;
}

int CWisp::SaveProject(const char* path) { return document->SaveFile(path ? path : "") ? 1 : 0; }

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
  return document->GetValue(key, type, index, reserved, result, sender);
}
