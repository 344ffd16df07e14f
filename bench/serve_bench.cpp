// Throughput, latency and memory of `quorvex --serve` under 50 keep-alive
// clients asking for a small document, next to one client asking alone (the
// baseline of the same run). Usage: serve_bench PATH/TO/quorvex
//
// Given a second program (serve_bench PATH/TO/quorvex PATH/TO/OTHER, such as
// a build of an earlier version), it serves as the baseline instead: both
// serve at once and take the 50 clients in turns, round after round, each
// round's order swapped, and the first must answer at least 0.95 times the
// other's requests per second.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "loopback.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kClients = 50;
constexpr std::size_t kRequests = 100'000;
constexpr std::size_t kWarmUpRequests = 2'000;
constexpr std::size_t kBaselineRequests = 2'000;
constexpr double kTargetRequestsPerSecond = 5'000;
constexpr double kTargetP99Ms = 10;
constexpr std::size_t kRounds = 7;
constexpr double kTargetRatio = 0.95;

struct Server {
  pid_t pid;
  std::uint16_t port;
};

Server spawn_server(const char* executable) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execl(executable, executable, "--serve", "127.0.0.1:0", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  const auto line = quorvex::loopback::read_line(pipe_fds[0]);
  close(pipe_fds[0]);
  const auto port = quorvex::loopback::port_of(line);
  if (port == 0) throw std::runtime_error("the server printed no address: " + line);
  return {pid, port};
}

long rss_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long value = 0;
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

int connect_to(std::uint16_t port) {
  const int fd = quorvex::loopback::connect_to(port);
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

// One keep-alive connection with at most one request in flight.
struct Client {
  int fd = -1;
  std::string received;
  Clock::time_point sent_at;
};

// Length of the first complete response in `data`, or 0 while it is partial.
std::size_t complete_response(const std::string& data) {
  const auto head_end = data.find("\r\n\r\n");
  if (head_end == std::string::npos) return 0;
  std::size_t body = 0;
  const auto field = data.find("\r\nContent-Length: ");
  if (field != std::string::npos && field < head_end) {
    const char* digits = data.data() + field + 18;
    std::from_chars(digits, data.data() + head_end, body);
  }
  const auto total = head_end + 4 + body;
  return data.size() >= total ? total : 0;
}

struct RunFigures {
  double requests_per_second;
  double p50_ms;
  double p99_ms;
  std::size_t reconnects;
};

// Keeps `clients` connections busy until `requests` responses have come back.
RunFigures run_load(std::uint16_t port, std::size_t clients, std::size_t requests,
                    const std::string& request) {
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  std::vector<Client> pool(clients);
  std::vector<double> latencies_ms;
  latencies_ms.reserve(requests);
  std::size_t sent = 0;
  std::size_t reconnects = 0;

  const auto send_request = [&](std::size_t index) {
    auto& client = pool[index];
    client.sent_at = Clock::now();
    if (write(client.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
      throw std::runtime_error("short write");
    }
  };
  const auto open = [&](std::size_t index) {
    auto& client = pool[index];
    client.fd = connect_to(port);
    client.received.clear();
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = index;
    epoll_ctl(poller, EPOLL_CTL_ADD, client.fd, &event);
  };

  const auto started = Clock::now();
  for (std::size_t index = 0; index < clients && sent < requests; ++index, ++sent) {
    open(index);
    send_request(index);
  }
  std::array<epoll_event, 64> events{};
  std::array<char, 65536> buffer{};
  while (latencies_ms.size() < requests) {
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), 5000);
    if (ready <= 0) throw std::runtime_error("the server stopped answering");
    for (int i = 0; i < ready; ++i) {
      const auto index = static_cast<std::size_t>(events[static_cast<std::size_t>(i)].data.u64);
      auto& client = pool[index];
      const auto got = read(client.fd, buffer.data(), buffer.size());
      if (got <= 0) {
        // The server closed the connection: reconnect and ask again, the
        // wait counting towards this request's latency.
        const auto first_sent = client.sent_at;
        epoll_ctl(poller, EPOLL_CTL_DEL, client.fd, nullptr);
        close(client.fd);
        ++reconnects;
        open(index);
        send_request(index);
        client.sent_at = first_sent;
        continue;
      }
      client.received.append(buffer.data(), static_cast<std::size_t>(got));
      if (const auto length = complete_response(client.received)) {
        latencies_ms.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - client.sent_at).count());
        client.received.erase(0, length);
        if (sent < requests) {
          ++sent;
          send_request(index);
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  for (auto& client : pool) {
    if (client.fd >= 0) close(client.fd);
  }
  close(poller);

  std::sort(latencies_ms.begin(), latencies_ms.end());
  const auto at = [&](double fraction) {
    return latencies_ms[static_cast<std::size_t>(fraction * static_cast<double>(requests - 1))];
  };
  return {static_cast<double>(requests) / seconds, at(0.50), at(0.99), reconnects};
}

void print(const char* label, const RunFigures& figures) {
  std::printf("%-28s %9.0f requests/s   p50 %7.3f ms   p99 %7.3f ms   reconnects %zu\n", label,
              figures.requests_per_second, figures.p50_ms, figures.p99_ms, figures.reconnects);
}

std::string request_for(const Server& server) {
  return "GET /favicon.svg HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) +
         "\r\nAccept-Encoding: gzip, deflate, br\r\n\r\n";
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void measure_alone(const Server& server) {
  const auto request = request_for(server);
  run_load(server.port, kClients, kWarmUpRequests, request);
  const long rss_before = rss_kib(server.pid);
  const auto baseline = run_load(server.port, 1, kBaselineRequests, request);
  const auto loaded = run_load(server.port, kClients, kRequests, request);
  const long rss_after = rss_kib(server.pid);

  std::printf("quorvex --serve, GET /favicon.svg over keep-alive connections\n");
  print("1 client (baseline)", baseline);
  print("50 clients", loaded);
  std::printf("p99 with 50 clients / p99 alone: %.1fx\n", loaded.p99_ms / baseline.p99_ms);
  std::printf("server RSS: %ld KiB before, %ld KiB after %zu requests (%+ld KiB)\n", rss_before,
              rss_after, kRequests + kBaselineRequests, rss_after - rss_before);
  std::printf("targets: >= %.0f requests/s %s, p99 < %.0f ms %s\n", kTargetRequestsPerSecond,
              loaded.requests_per_second >= kTargetRequestsPerSecond ? "met" : "MISSED",
              kTargetP99Ms, loaded.p99_ms < kTargetP99Ms ? "met" : "MISSED");
}

// The two programs in turns under the same load, against the target ratio.
void compare(const Server& measured, const Server& baseline) {
  const std::array servers{&measured, &baseline};
  std::array<std::vector<double>, 2> rates;
  std::array<std::vector<double>, 2> p99s;
  std::vector<double> ratios;
  for (const auto* server : servers)
    run_load(server->port, kClients, kWarmUpRequests, request_for(*server));
  std::printf("quorvex --serve, GET /favicon.svg, 50 keep-alive clients, %zu rounds in turns\n",
              kRounds);
  for (std::size_t round = 0; round < kRounds; ++round) {
    std::array<RunFigures, 2> figures{};
    for (std::size_t turn = 0; turn < 2; ++turn) {
      const auto which = (round + turn) % 2;
      figures[which] =
          run_load(servers[which]->port, kClients, kRequests, request_for(*servers[which]));
    }
    for (std::size_t which = 0; which < 2; ++which) {
      rates[which].push_back(figures[which].requests_per_second);
      p99s[which].push_back(figures[which].p99_ms);
    }
    ratios.push_back(figures[0].requests_per_second / figures[1].requests_per_second);
    std::printf("round %zu: %9.0f against %9.0f requests/s (%.2fx), p99 %.3f against %.3f ms\n",
                round + 1, figures[0].requests_per_second, figures[1].requests_per_second,
                ratios.back(), figures[0].p99_ms, figures[1].p99_ms);
  }
  const double ratio = median(ratios);
  std::printf("median: %9.0f against %9.0f requests/s, p99 %.3f against %.3f ms\n",
              median(rates[0]), median(rates[1]), median(p99s[0]), median(p99s[1]));
  std::printf("requests/s against the baseline: %.2fx (median of the rounds), target >= %.2fx %s\n",
              ratio, kTargetRatio, ratio >= kTargetRatio ? "met" : "MISSED");
}

void stop(const Server& server) {
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: serve_bench PATH/TO/quorvex [PATH/TO/BASELINE]\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  const auto server = spawn_server(argv[1]);
  std::optional<Server> baseline;
  int status = 0;
  try {
    if (argc == 3) {
      baseline = spawn_server(argv[2]);
      compare(server, *baseline);
    } else {
      measure_alone(server);
    }
  } catch (const std::exception& error) {
    std::cerr << "serve_bench: " << error.what() << '\n';
    status = 1;
  }
  if (baseline) stop(*baseline);
  stop(server);
  return status;
}
