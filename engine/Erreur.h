#pragma once
#include <stdexcept>
#include <string>

namespace lexivane {

// An error that ends a command and reaches the program's error box. The
// message is French, UTF-8.
class Erreur : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lexivane
