/*
 * Posts forms through libcurl's multi interface, so that transfers move on without blocking. Post
 * creates a CurlTransfer, which adds its easy handle to the transport's multi handle. Advance
 * drives all of them and passes each one that has ended to its Finish, which fills in the reply;
 * the private pointer set on the easy handle leads from libcurl's message back to the object.
 */
#include "engine/net/curl_transport.h"

#include <curl/curl.h>

#include <cstdlib>

namespace gc {
namespace {

constexpr std::size_t kMaxReplyBytes = 1 << 20;

// The free function is part of the type, so the owner stores nothing but the handle.
template <auto Free>
struct Deleter {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

std::string Encode(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form.Entries()) {
    if (!body.empty()) body += '&';
    body += EscapeForUrl(name) + '=' + EscapeForUrl(value);
  }
  return body;
}

/// A proxy could not reach this machine's loopback, whatever the environment says.
std::string HostsWithoutProxy() {
  const std::string loopback = "localhost,127.0.0.1,::1";
  const char* others = std::getenv("no_proxy");
  if (!others) others = std::getenv("NO_PROXY");
  if (!others) return loopback;
  // libcurl takes "*" for every host only when it stands alone, so it is passed on unchanged
  // rather than joined to the list.
  return std::string_view(others) == "*" ? others : loopback + ',' + others;
}

class CurlTransfer : public HttpTransport::Transfer {
 public:
  CurlTransfer(CURLM* multi, const std::string& url, const Form& form,
               const std::filesystem::path& extraAuthority)
      : _multi(multi), _body(Encode(form)) {
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_HTTPHEADER, _headers.get());
    // libcurl copies string options such as the address, so temporaries will do for them, but it
    // does not copy the body, which therefore lives in a field.
    Set(CURLOPT_POSTFIELDS, _body.c_str());
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name look-up that hangs.

    // Parsing the system's bundle of authorities takes several frames; its folder is read lazily.
    if (curl_version_info(CURLVERSION_NOW)->capath) Set(CURLOPT_CAINFO, nullptr);
    // Must follow the line above, which may clear this same option.
    if (!extraAuthority.empty()) Set(CURLOPT_CAINFO, extraAuthority.c_str());

    // A handle that was not added never gets a message from Advance, so the transfer is ended
    // here.
    if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  // The handle must leave the multi handle before the fields are destroyed and clean it up.
  ~CurlTransfer() override { curl_multi_remove_handle(_multi, _easy.get()); }

  // Any answer from the server is CURLE_OK, so a 404 arrives with its status and text, not as an
  // error.
  void Finish(CURLcode result) {
    reply.emplace();
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
      reply->status = static_cast<int>(status);
      reply->text = std::move(_received);
    } else if (result == CURLE_WRITE_ERROR) {
      reply->error = "The reply is too large";
    } else {
      // The buffer holds libcurl's detailed message, if it wrote one; otherwise the general text
      // for the code serves.
      reply->error = _error[0] ? _error : curl_easy_strerror(result);
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& received = static_cast<CurlTransfer*>(transfer)->_received;
    // Makes libcurl end the transfer with CURLE_WRITE_ERROR, which Finish words as a reply too
    // large. Exactly kMaxReplyBytes still fits.
    if (received.size() + size > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    received.append(data, size);
    return size;
  }

  CURLM* _multi;
  std::string _body;
  std::string _received;
  char _error[CURL_ERROR_SIZE] = {};
  /// An empty "Expect" sends the body without waiting for the server's go-ahead.
  Owned<curl_slist, curl_slist_free_all> _headers{curl_slist_append(nullptr, "Expect:")};
  // Declared last and so destroyed first, while the headers, body and error buffer it points to
  // still exist.
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(std::filesystem::path extraAuthority) : _extraAuthority(std::move(extraAuthority)) {
    // A static local, so that libcurl is set up once, before the first handle is made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init());
  }

  std::unique_ptr<Transfer> Post(const std::string& url, const Form& form) override {
    return std::make_unique<CurlTransfer>(_multi.get(), url, form, _extraAuthority);
  }

  void Advance() override {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<CurlTransfer*>(transfer)->Finish(done->data.result);
    }
  }

  void Sleep(std::chrono::milliseconds limit) override {
    // Unlike curl_multi_wait, this sleeps even when there is no socket to watch, so a caller's
    // loop does not spin.
    curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  }

 private:
  std::filesystem::path _extraAuthority;
  Owned<CURLM, curl_multi_cleanup> _multi;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(const std::filesystem::path& extraAuthority) {
  return std::make_unique<CurlTransport>(extraAuthority);
}

std::string EscapeForUrl(const std::string& text) {
  // The length is passed so that a zero byte inside the text is escaped too. "a b&c" becomes
  // "a%20b%26c".
  const Owned<char, curl_free> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
  return escaped.get();
}

bool IsHttpsUrl(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  // The prefix rules out other schemes, and the parser a malformed rest.
  return url.starts_with("https://") &&
         curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

}  // namespace gc
