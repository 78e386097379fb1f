#pragma once

// Private to the local services.

#include <httplib.h>

#include <string>

namespace desktop {

/// A request as it came, less the Range lines of its head. The library would otherwise cut an answer to the range that
/// a caller names, or refuse one that it cannot read, where the services always answer whole.
class WithoutRanges final : public httplib::Stream {
public:
    explicit WithoutRanges(httplib::Stream& request) : request_(request) {}

    bool is_readable() const override { return unread_ < head_.size() || request_.is_readable(); }
    bool is_writable() const override { return request_.is_writable(); }
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override { return request_.write(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        request_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { request_.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return request_.socket(); }

private:
    void readHead();

    httplib::Stream& request_;
    bool headRead_ = false;
    std::string head_;
    std::size_t unread_ = 0;
};

}  // namespace desktop
