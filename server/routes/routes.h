#pragma once
// The service's endpoints, one group per file. Everything passed in must outlive the server.
#include <filesystem>

namespace server {

class Accounts;
class HttpServer;
class Ranks;
class Router;
class Saves;
class SeenRequests;
class Storage;
class Teams;
struct Options;
struct RequestLimits;

// GET /common/time
void AddClockRoutes(Router& router, const Options& options);
// POST /connect/token
void AddTokenRoutes(Router& router, const Options& options, Accounts& accounts, const Storage& storage);
// GET, POST and DELETE /data
void AddDataRoutes(Router& router, const RequestLimits& limits, Accounts& accounts, Saves& saves);
// GET /patch/...: the regular files below the folder, which is false when it is not one.
bool AddPatchRoutes(HttpServer& http, const std::filesystem::path& folder);
// /team/... and GET /ranking/get
void AddTeamRoutes(Router& router, const Options& options, Teams& teams, const Storage& storage);
// POST /notice/api/v1/app/appGetNotice
void AddNoticeRoutes(Router& router, const Options& options);
// POST /rank/api/v1/app/upRank, findRank, findTotalRank and GET /common/GetMonthIssue
void AddRankRoutes(Router& router, const Options& options, Accounts& accounts, Ranks& ranks, SeenRequests& seen);
// GET /common/GetNames
void AddNameRoutes(Router& router, const Options& options);

}  // namespace server
