#pragma once
// A printer's refusal; the message is French, UTF-8.
#include <stdexcept>

namespace lexivane {

class ErreurImprimante : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lexivane
