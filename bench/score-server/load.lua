-- wrk script for bench/score-server.sh. Arguments after "--":
--   submit TAG    every request a submission with a name and score never
--                 sent before (TAG keeps runs apart), so the server's
--                 duplicate check never spares it the work of storing
--   page          every request the high-score page, GET /
--   mixed TAG N   one page view in every N requests, the rest submissions
--   get PATH      every request a GET of PATH
-- At the end it prints one line the benchmark script reads:
--   RESULT requests=... seconds=... non2xx=... socket_errors=... p50_ms=... p90_ms=... p99_ms=... max_ms=...

local threads = {}
local next_id = 0

function setup(thread)
  next_id = next_id + 1
  thread:set("id", next_id)
  table.insert(threads, thread)
end

local mode, tag, every, path
local counter = 0

function init(args)
  mode = args[1] or "page"
  tag = args[2] or "r"
  every = tonumber(args[3] or "10")
  path = args[2] or "/"
end

local function submission()
  counter = counter + 1
  -- letters and digits only, at most 20 characters: w TAG THREAD x COUNTER
  local name = string.format("w%s%dx%d", tag, id, counter)
  return wrk.format("GET", "/php/score.php/?action=add&game=Brickvault&name=" .. name
                    .. "&score=" .. counter)
end

function request()
  if mode == "submit" then
    return submission()
  elseif mode == "mixed" then
    if (counter + 1) % every == 0 then
      counter = counter + 1
      return wrk.format("GET", "/")
    end
    return submission()
  elseif mode == "get" then
    return wrk.format("GET", path)
  end
  return wrk.format("GET", "/")
end

function done(summary, latency, requests)
  local e = summary.errors
  io.write(string.format(
    "RESULT requests=%d seconds=%.3f non2xx=%d socket_errors=%d p50_ms=%.2f p90_ms=%.2f p99_ms=%.2f max_ms=%.2f\n",
    summary.requests, summary.duration / 1e6, e.status, e.connect + e.read + e.write + e.timeout,
    latency:percentile(50) / 1000, latency:percentile(90) / 1000, latency:percentile(99) / 1000,
    latency.max / 1000))
end
