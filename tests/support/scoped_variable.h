// For tests: sets an environment variable (or removes it) for one scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The constructor saves the current value before replacing it, and the destructor puts it back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied into a string before set() runs, since changing the variable can invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) saved_ = old;
    set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { set(saved_ ? saved_->c_str() : nullptr); }

  void set(const char* value) {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a literal does.
  const char* name_;
  // Without a value when the variable did not exist, and the destructor then removes it; a
  // variable that was set but empty comes back empty.
  std::optional<std::string> saved_;
};
