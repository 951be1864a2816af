#pragma once

namespace engine {
class TypeRegistry;
}

// Every template class by the name the template files use, and every shipped template id into the driver's
// lookup (unknown ids get the Unsupported template).
void RegisterTemplatesComponents(engine::TypeRegistry& registry);
