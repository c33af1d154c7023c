// The host's answers to the plug-in's questions (message 32774): category 1
// the kernel keys, category 2 the CPU keys, from the host's state.
#pragma once

#include <string>

#include "boundary/TARNpRecords.h"
#include "oruhost/host/HostState.h"

// 1 when the value was written to the request's result, else 0 with the
// result untouched. A text is written within the 256-byte buffer; an integer
// asked as a text is written in decimal. `shown` receives the value as the
// trace prints it.
int AnswerQuery(const HostState& state, WPARAM category, const ParamRequest& request, std::string& shown);
