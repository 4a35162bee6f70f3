#pragma once

#include <cstdint>

// The well-known directories. A host may register others, under numbers of its own.
enum class DirectoryId : int32_t {
  None = 0,  // the empty path, which also answers for every id that has no directory
  General = 1,
  Program = 6,  // the kernel's libraries, and the files shipped with them
  Preferences = 7,
  Installation = 22,
  Configuration = 23,
  UserLibraries = 24,
  SqlScripts = 25,
  Universes = 26,
  Documents = 27,  // lists of values too
  Help = 28,
  Language = 29,
  Templates = 30,
  Scripts = 31,
  LocalData = 32,
  SharedData = 33,
  Current = 34,
  Marks = 35,
};

// Stands for an extension and a home directory. The numbers are stored in archives. A kind that only the hosts give a
// meaning to is named for its extension.
enum class FileKind : int32_t {
  Any = 50,   // in a filter
  None = 51,  // no extension, or one that is not known and so stays part of the base name
  Directory = 52,
  Temporary = 53,
  Dll = 54,
  Universe = 55,
  Udo = 56,
  Cpr = 57,
  Res = 58,
  Template = 59,
  Cpt = 60,
  Bst = 61,
  SqlScript = 62,
  Library = 63,
  Configuration = 64,
  Preferences = 65,
  Help = 66,
  Picture = 67,
  Str = 68,
  ListOfValues = 69,
  Inb = 70,
  Script = 71,
  Report = 72,
  SqlParameters = 73,
  DriverData = 74,
  Executable = 75,
  Mark = 76,
  Dbd = 77,
  LocalStore = 100,
  SecondLocalStore = 101,
  Data = 120,
  Text = 121,
  Ini = 122,
  Messages = 123,
  Nbr = 124,
  Resources = 125,
  Key = 126,
  Dsc = 127,
  Sxs = 128,
  ObjectsStore = 130,
  PersonalConnections = 131,
  SharedConnections = 132,
  Mir = 133,
  Req = 170,
  Asc = 171,
  // An extension that ends with this letter and two more letters or digits, such as "e01".
  SeriesE = 172,
  SeriesG = 173,
  SeriesM = 174,
  Prc = 175,
  Mac = 176,
  Variables = 177,
  Security1 = 201,
  Security2 = 202,
  Security3 = 203,
  Xls = 300,
  Wk = 301,
  Cvs = 302,
  Dbf = 303,
  Slk = 304,
  Doc = 305,
  Wp5 = 306,
  FirstAdded = 307,  // from here on, the extensions added at run time
};

// The system's own data files. Each stands for a base name, a kind and a directory.
enum class TQInternalFileType : int32_t {
  Texts = 1,
  ErrorTexts = 2,
  ObjectSettings = 3,
  Charset = 4,
  UserKey = 5,
  DictionaryKey = 6,
  Preferences = 20,
  UserPreferences = 21,
  MainKey = 22,
  DefaultTemplate = 23,
  Strategy = 24,
  ObjectsStore = 25,
  PersonalConnections = 26,
  SharedConnections = 27,
  SecondKey = 28,
  Configuration = 29,
  SsKey = 30,
  Mark = 76,  // has a directory, but no name
};
