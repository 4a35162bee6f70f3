/*
 * Sets up a client with the words of another one or, when there is none, with the current
 * language's id.
 */
#include "corekit/bus_client.h"

#include "corekit/language.h"

TQ_DEFINE_CREATABLE_CLASS(TQBusClient, TQFirst);

TQBusClient::TQBusClient() : TQBusClient(nullptr) {}

TQBusClient::TQBusClient(const TQBusClient* other)
    : words_(other ? other->words_ : Words{.language_id = TQGetCurrLangId()}) {}
