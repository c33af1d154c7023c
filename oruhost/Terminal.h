// Whether a person types the session: standard input is a terminal.
#pragma once

bool StandardInputIsTerminal();

// What the person types to end the session there, as the banner names it.
extern const char kEndOfInputKeys[];
