// Whether a person types the session: standard input is a terminal.
#pragma once

bool StandardInputIsTerminal();
