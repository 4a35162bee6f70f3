#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

class TQArrayTQString;
class TQDirectory;
class TQFile;
class TQListTQString;

// What is known of the installed network layers. The facts come from the "Access Drivers" section, from each layer's
// data file, and from the current language's file "driver". Every call reads them afresh, and any thread may call.
//
// A "layer" is the name of a sub-section of "Access Drivers"; a "name" is a layer or an alias of one. A level mask asks
// for those whose "DriverLevel" has all of its bits; without a level they have the lowest five.

// Case counts. When no candidate of an alias is installed this fails, and "layer" is the last candidate.
TQ_EXPORT TQSuccess TQSqlProfile_ResolveLayer(const TQString& name, TQString& layer);
// What a name is looked up by in the language's file.
TQ_EXPORT TQString TQSqlProfile_MakeKey(const TQString& name);

// The layer's data file, for the caller to close. A file that is set already is rewound instead.
TQ_EXPORT TQSuccess TQSqlProfile_OpenDriverFile(TQFile*& file, const TQString& layer);
TQ_EXPORT TQSuccess TQSqlProfile_CloseDriverFile(TQFile*& file);

// Where the layer's data file and its parameter files lie.
TQ_EXPORT TQSuccess TQSqlProfile_GetDriverDirectory(const TQString& name, TQDirectory& directory);
// That directory and a file's base name: the RDBMS's own, else the layer's default.
TQ_EXPORT TQSuccess TQSqlProfile_GetSqlParameterFile(const TQString& name, const TQString& rdbms,
                                                     TQDirectory& directory, TQString& file);
TQ_EXPORT TQSuccess TQSqlProfile_GetSqlExternalFile(const TQString& name, const TQString& rdbms, TQDirectory& directory,
                                                    TQString& file);
// From [SQL Syntax] of the data file. The key is a TQRegExp pattern.
TQ_EXPORT TQSuccess TQSqlProfile_GetSqlSyntaxValue(const TQString& layer, const TQString& key, TQString& value);
TQ_EXPORT TQSuccess TQSqlProfile_GetDriverDescription(const TQString& layer, TQString& description);

// These three append. A layer whose data file does not open is left out.
TQ_EXPORT TQSuccess TQSqlProfile_GetNetworkLayers(TQListTQString& layers, uint16_t level_mask);
TQ_EXPORT TQSuccess TQSqlProfile_GetRdbmsNames(const TQString& name, TQListTQString& rdbms_names, uint16_t level_mask);
// One element for each layer in each array, as TQSqlProfile_SplitDriver gives them.
TQ_EXPORT TQSuccess TQSqlProfile_ListDrivers(TQArrayTQString& layers, TQArrayTQString& display_names,
                                             TQArrayTQString& rdbms_names, uint16_t level_mask);

// Among the drivers of level mask 1. A failure changes nothing.
TQ_EXPORT TQSuccess TQSqlProfile_FindDriver(const TQString& display_name, TQString& layer, TQString& rdbms);
// What the current language calls the layer, and its RDBMS; else the layer itself, and nothing. Always succeeds.
TQ_EXPORT TQSuccess TQSqlProfile_SplitDriver(const TQString& layer, TQString& display_name, TQString& rdbms);
