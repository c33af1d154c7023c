// The other element.
#include "velm/TARNVelmOther.h"

namespace VELM {

// Serves as a base whose Load ignores its node, leaving name and parent to derived classes.
CTARNVelmOther::~CTARNVelmOther() = default;

CTARNVelmOther* CTARNVelmOther::AsOther() { return this; }

void CTARNVelmOther::Load(const PropertyNode&, CTARNVelmElement*) {}

const std::string& CTARNVelmOther::GetName() const { return name; }

}  // namespace VELM
