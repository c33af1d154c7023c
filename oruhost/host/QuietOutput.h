// What --quiet leaves out of the output: the calls' "=" lines, the progress
// lines and the kernel objects handed over; files, notes, boxes and the
// plug-in's messages stay.
#pragma once

#include <functional>
#include <string>

// Whether --quiet leaves the output line out.
bool QuietLeavesOut(const std::string& line);

// The sink that passes on only what --quiet keeps.
std::function<void(const std::string&)> QuietSink(std::function<void(const std::string&)> out);
