// Runs the built oruhost program and collects its exit status and streams.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ReadAll.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"

struct CliRun {
  int status;  // exit status, -1 when it did not exit
  std::string out;
  std::string err;
};

#ifdef _WIN32
// The Windows build runs oruhost.exe itself: the system's texts are Windows' own.
inline bool RunsWindowsHost() { return true; }

inline std::wstring WideOfUtf8(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                      wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

// One word of a command line, as CommandLineToArgvW splits it back.
inline std::wstring ArgumentQuoted(const std::wstring& arg) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// A file of `dir` as a handle the child inherits.
inline HANDLE InheritedFile(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileW(WideOfUtf8(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

#else
inline std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The host as a shell command: ORUHOST, or the command ORUHOST_COMMAND
// gives (oruhost.exe under Wine, for the tests that run on both builds).
inline std::string OruhostCommand() {
  const char* command = std::getenv("ORUHOST_COMMAND");
  return command && *command ? std::string(command) : ShellQuoted(ORUHOST);
}

// The host run is oruhost.exe under Wine: the system's texts are Windows' own.
inline bool RunsWindowsHost() {
  const char* command = std::getenv("ORUHOST_COMMAND");
  return command && *command;
}

#endif

// A program file started with args (UTF-8; on Windows taken wide by the
// program) and left running; standard input, output and error are the
// files named.
class StartedProgram {
public:
  StartedProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                 const std::string& output, const std::string& error, const std::string& locale) {
#ifdef _WIN32
    std::wstring commandLine = ArgumentQuoted(WideOfUtf8(program));
    for (const std::string& arg : args) commandLine += L" " + ArgumentQuoted(WideOfUtf8(arg));
    const ScopedEnvironment environment("LC_ALL", locale.c_str());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedFile(input, GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = InheritedFile(output, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = InheritedFile(error, GENERIC_WRITE, CREATE_ALWAYS);
    if (!CreateProcessW(WideOfUtf8(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process_))
      failure_ = "CreateProcessW failed, error " + std::to_string(GetLastError());
    for (HANDLE file : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(file);
#else
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    child_ = fork();
    if (child_ == 0) {
      const bool redirected = Redirect(input, O_RDONLY, 0) && Redirect(output, O_WRONLY | O_CREAT | O_TRUNC, 1) &&
                              Redirect(error, O_WRONLY | O_CREAT | O_TRUNC, 2);
      if (redirected && setenv("LC_ALL", locale.c_str(), 1) == 0) execv(pointers[0], pointers.data());
      _exit(127);
    }
    if (child_ < 0) failure_ = std::string("fork failed: ") + std::strerror(errno);
#endif
  }
  ~StartedProgram() {
    Kill();
    Wait();
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Empty when the program runs or ran.
  const std::string& Failure() const { return failure_; }

#ifdef _WIN32
  // Its exit status once, then -1; -1 when it did not start.
  int Wait() {
    if (!process_.hProcess) return -1;
    DWORD status = 0;
    WaitForSingleObject(process_.hProcess, INFINITE);
    GetExitCodeProcess(process_.hProcess, &status);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
    return static_cast<int>(status);
  }
  // Ends it at once, wherever it is.
  void Kill() {
    if (process_.hProcess) TerminateProcess(process_.hProcess, 137);
  }
  // Stops it where it is, alive (ntdll's NtSuspendProcess); false when it cannot.
  bool Stop() {
    using SuspendFn = LONG(WINAPI*)(HANDLE);
    const auto suspend = reinterpret_cast<SuspendFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtSuspendProcess")));
    return process_.hProcess && suspend && suspend(process_.hProcess) == 0;
  }

private:
  PROCESS_INFORMATION process_ = {};
#else
  // Its exit status once, then -1; -1 when it did not start or did not exit.
  int Wait() {
    if (child_ <= 0) return -1;
    int status = 0;
    const pid_t waited = waitpid(child_, &status, 0);
    child_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Ends it at once, wherever it is.
  void Kill() {
    if (child_ > 0) kill(child_, SIGKILL);
  }
  // Stops it where it is, alive; false when it cannot.
  bool Stop() { return child_ > 0 && kill(child_, SIGSTOP) == 0; }

private:
  static bool Redirect(const std::string& path, int flags, int stream) {
    const int file = open(path.c_str(), flags, 0644);
    return file >= 0 && dup2(file, stream) == stream && close(file) == 0;
  }

  pid_t child_ = -1;
#endif
  std::string failure_;
};

#ifdef _WIN32
// Runs the program file with args; standard input, output and error go
// through files in `dir`. The locale is Japanese, so the plug-in shows its
// own texts, unless one is given.
inline CliRun RunProgram(const TempDir& dir, const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const std::string& locale = "ja_JP.UTF-8") {
  StartedProgram run(program, args, dir.Write("stdin.txt", input), dir.Native("stdout.txt"), dir.Native("stderr.txt"),
                     locale);
  if (!run.Failure().empty()) return {-1, "", run.Failure()};
  const int status = run.Wait();
  return {status, ReadAll(dir.Native("stdout.txt")), ReadAll(dir.Native("stderr.txt"))};
}

// The built oruhost.
inline CliRun RunOruhost(const TempDir& dir, const std::vector<std::string>& args, const std::string& input = "",
                         const std::string& locale = "ja_JP.UTF-8") {
  return RunProgram(dir, ORUHOST, args, input, locale);
}
#else
// Runs the shell command `program` with args; standard input, output and
// error go through files in `dir`. The locale is Japanese, so the plug-in
// shows its own texts, unless one is given.
inline CliRun RunCommand(const TempDir& dir, const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const std::string& locale = "ja_JP.UTF-8") {
  std::string command = "LC_ALL=" + ShellQuoted(locale) + " " + program;
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " <" + ShellQuoted(dir.Write("stdin.txt", input)) + " >" + ShellQuoted(dir.Native("stdout.txt")) + " 2>" +
             ShellQuoted(dir.Native("stderr.txt"));
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir.Native("stdout.txt")),
          ReadAll(dir.Native("stderr.txt"))};
}

// The program file (an oruhost) run the same way.
inline CliRun RunProgram(const TempDir& dir, const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const std::string& locale = "ja_JP.UTF-8") {
  return RunCommand(dir, ShellQuoted(program), args, input, locale);
}

// The built oruhost.
inline CliRun RunOruhost(const TempDir& dir, const std::vector<std::string>& args, const std::string& input = "",
                         const std::string& locale = "ja_JP.UTF-8") {
  return RunCommand(dir, OruhostCommand(), args, input, locale);
}

// The same with standard input, output and error on one pseudo-terminal, as
// a person at a terminal runs it: each of `typed` is typed when the host
// shows its next prompt, then Ctrl-D until it ends. The output is all the
// terminal showed.
inline CliRun RunOruhostOnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& typed) {
  const std::string prompt = "oruhost> ";
  std::vector<std::string> argv = {ORUHOST};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  termios settings = {};
  cfmakeraw(&settings);
  settings.c_lflag = ICANON | ISIG;  // lines and Ctrl-C, no echo
  settings.c_oflag = 0;
  settings.c_cc[VEOF] = 4;
  settings.c_cc[VINTR] = 3;
  settings.c_cc[VMIN] = 1;
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, &settings, nullptr);
  if (child == 0) {
    setenv("TERM", "vt100", 1);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  if (child < 0) return {-1, "", "forkpty failed"};
  std::string shown;
  size_t next = 0;
  size_t typedAt = 0;  // of the output, when the last was typed
  auto type = [&](const std::string& text) {
    typedAt = shown.size();
    return write(terminal, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  };
  // A guard against a host that never ends, not a measure of its speed.
  for (int quiet = 0; quiet < 600;) {
    const bool asked = shown.find(prompt, typedAt) != std::string::npos;
    if (asked && next < typed.size()) {
      if (!type(typed[next++])) break;
      continue;
    }
    pollfd ready = {terminal, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      ++quiet;
      // Ctrl-D again: typed before the editor reads, it is a line end of the terminal's own.
      if (asked && !type("\x04")) break;
      continue;
    }
    char buffer[4096];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    shown.append(buffer, static_cast<size_t>(n));
  }
  close(terminal);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, shown, ""};
}
#endif
