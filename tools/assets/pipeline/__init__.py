"""The stages of the asset build: each plans `Output`s, which `store` then makes and installs."""
