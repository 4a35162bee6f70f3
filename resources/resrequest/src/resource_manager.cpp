/*
 * Gives the context's destructor its one definition, outside the header.
 */
#include "resrequest/resource_manager.h"

TQResourceManagerContext::~TQResourceManagerContext() = default;
