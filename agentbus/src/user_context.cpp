/*
 * Starts a user context in the language that is current at its construction.
 */
#include "agentbus/user_context.h"

#include "corekit/language.h"

TQUserContext::TQUserContext() : language_id_(TQGetCurrLangId()) {}

TQUserContext::~TQUserContext() = default;
