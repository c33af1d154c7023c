// What the host does with the messages the plug-in sends to its frame.
// Called from inside the plug-in: implementations throw nothing.
#pragma once

#include "boundary/TARNpRecords.h"

class HostMessages {
public:
  virtual ~HostMessages() = default;

  virtual void OnOutputLine(const OutputLine& line) = 0;                     // 32769
  virtual void OnKernelObject(bool add, WPARAM wParam, LPARAM object) = 0;   // 32771, 32772
  virtual LRESULT OnParamQuery(WPARAM category, ParamRequest& request) = 0;  // 32774
};
