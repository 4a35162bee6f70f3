#pragma once

#include "cfgregistry/entry_point_finder.h"
#include "cfgregistry/section.h"

// Where SQL access keeps its settings. A section that is missing is null.

// "SQLHUB", below the configuration's root.
class TQ_EXPORT TQSqlRootFinder : public TQEntryPointFinder {
 public:
  static constexpr const char* kSectionName = "SQLHUB";

  TQSqlRootFinder();
  TQRegisterySection FindSection() const override;
};

// One sub-section for each RDBMS.
class TQ_EXPORT TQSqlSyntaxFinder : public TQEntryPointFinder {
 public:
  static constexpr const char* kSectionName = "SQL Syntax";

  TQSqlSyntaxFinder();
  TQRegisterySection FindSection() const override;
};

// One sub-section for each network layer that is installed.
class TQ_EXPORT TQSqlDriversFinder : public TQEntryPointFinder {
 public:
  static constexpr const char* kSectionName = "Access Drivers";

  TQSqlDriversFinder();
  TQRegisterySection FindSection() const override;
};

TQ_EXPORT TQRegisterySection TQSqlProfile_GetRootSection();
TQ_EXPORT TQRegisterySection TQSqlProfile_GetSyntaxSection();
TQ_EXPORT TQRegisterySection TQSqlProfile_GetDriversSection();

// The base names of the tables that TQConnectConverter31 and TQConnectConverter40 read.
TQ_EXPORT TQSuccess TQSqlProfile_GetConv31FileName(TQString& name);
TQ_EXPORT TQSuccess TQSqlProfile_GetConv40FileName(TQString& name);
